#pragma once

// The toolkit's own texts (the message boxes' buttons, the file and print dialogs, the
// edit fields' menus) in the program's language: Polish for slot 0, English otherwise.
// Run at start-up and at every change of language.
void Ustaw_Tlumaczenie_Qt(int Nr_Jezyka);
