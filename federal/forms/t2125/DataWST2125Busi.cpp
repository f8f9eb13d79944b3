#include "DataWST2125Busi.h"

DataWST2125Busi::DataWST2125Busi()
{
    addField(fld_ws_a, "fld_ws_a");
    addField(fld_ws_5345, "fld_ws_5345");
    addField(fld_ws_5507, "fld_ws_5507");
    addField(fld_ws_6765, "fld_ws_6765");
}
