#pragma once
// A window: above every layer.
