/*
 * The platform reaches up to the model with angle brackets instead of quotes.
 */
#include <model/state.h>
int platformAngled() { return plantedState(); }
