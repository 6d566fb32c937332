#pragma once
// The window: above every layer.
