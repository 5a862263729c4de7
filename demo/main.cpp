/*
 * Hands the argument count and vector to runDemo and returns its result as the exit status.
 */
#include "Startup.h"

int main(int argc, char** argv) {
    return vantrel::runDemo(argc, argv);
}
