#pragma once

/// How many pixels for each unit a sheet keeps: as many as the stage shows of it where it is shown largest, in the
/// screen's own pixels, and never more than its file has.

/// For the pictures of full screens, which a background of 1200 x 1600 units covers.
double screenSheetScale();
/// For sheets that pop-ups draw from too: they lie on a stage of 750 units' width, or cover it as screens do.
double popUpSheetScale();
