// A machine without the CAD product, until a test says otherwise.
#include "model3d/appearance/data_folder.h"

EString g_dataFolder;
