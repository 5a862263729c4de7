/*
 * Passes the arguments to runFlasher and returns its exit code.
 */
#include "Startup.h"

int main(int argc, char** argv) {
    return vantrel::runFlasher(argc, argv);
}
