/*
 * Defines the shared iteration flag, False until a calculation sets it.
 */
#include "services/core/iteracion.h"

bool ContinuarIteracion = false;
