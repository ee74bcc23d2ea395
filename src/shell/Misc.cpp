/*
 * Passes a target to the opener service, if one is set.
 */
#include "shell/Misc.h"

#include "common/Services.h"

void TMisc::Open(const QString &target)
{
    if (nx::OpenerService *opener = nx::services().opener.get())
        opener->open(target);
}
