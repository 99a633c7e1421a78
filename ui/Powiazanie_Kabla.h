#pragma once
#include "ui/Unit_Main.h"
#include <memory>

struct LinkOptions;
class LinkBackend;

// The cable the command line asks for, bound for the main window at start-up into
// `backend`. A failure is also said on stderr: the vendor's library missing leaves the
// window its driver message (string 751); a trace file that cannot be created is named
// with the reason, and never blamed on the driver.
TForm_Main::Kabel Powiaz_Kabel(const LinkOptions &options, std::unique_ptr<LinkBackend> &backend);
