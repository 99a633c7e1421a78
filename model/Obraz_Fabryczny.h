#pragma once
#include "model/Dane_Podstawowe.h"

// The image a new unit carries: factory settings (module version 4.0) and the codes of
// code table 0. The cleared settings tab gathers to the same image.
Dane_Podstawowe Obraz_Fabryczny();
