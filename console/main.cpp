/*
 * Runs the console, passing the settings panel as the window's further part.
 */
#include "console/program_entry.h"
#include "settings_panel/settings_panel.h"

int main(int argc, char** argv)
{
    return console::program_entry(argc, argv, settings_panel::add_settings_panel_after_first_frame);
}
