#pragma once
// Set True by some calculations before an iteration and tested on every pass;
// nothing sets it False.
extern bool ContinuarIteracion;
