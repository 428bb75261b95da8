#include "console/program_entry.h"

int main(int argc, char** argv)
{
    return console::program_entry(argc, argv);
}
