#include "sheets/print_dispatch.h"

#include <gtest/gtest.h>
