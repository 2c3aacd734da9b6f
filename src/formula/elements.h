#pragma once
// Every element layout class, for the prototypes that create them.
#include "formula/binary_elements.h"
#include "formula/bracket_elements.h"
#include "formula/chart_elements.h"
#include "formula/common_actions.h"
#include "formula/fraction_elements.h"
#include "formula/function_elements.h"
#include "formula/index_elements.h"
#include "formula/limit_elements.h"
#include "formula/picture_elements.h"
#include "formula/root_elements.h"
#include "formula/symbol_elements.h"
