#pragma once

#include <QByteArray>
#include <QSize>

/// How `oneJpeg` lays its file out.
struct JpegMaking {
    /// 1 (grey), 3 (YCbCr) or 4 (CMYK, inverted as Adobe writes it).
    int components = 3;
    /// Colour at half the resolution each way, as cameras write it; or each component whole.
    bool subsampled = true;
    bool progressive = false;
    /// Arithmetic coding in place of Huffman's.
    bool arithmetic = false;
    /// A restart marker after every this many MCUs, or none.
    int restartEvery = 0;
    /// An EXIF orientation from 1 to 8, or none.
    int orientation = 0;
    /// APP1 markers of 64 KiB that are not EXIF, as a camera's notes, before the EXIF block.
    int notes = 0;
    /// With the grain of a photo over the colours, so that the file is as large as a phone's photo of its size.
    bool grainy = false;
};

/// A JPEG whose pixels, as stored, are red on the left half and blue on the right (grey: black and white). Its rows are
/// made one at a time, so that making it takes little memory but what a progressive file's encoder keeps.
QByteArray oneJpeg(int width, int height, const JpegMaking &how = {});

/// `jpeg` whose frame header says that it has `frame` pixels, with its data as it was: a decoder takes what the data
/// does not bring as blank.
QByteArray withFrame(QByteArray jpeg, QSize frame);

/// The header of a progressive `jpeg` up to its first scan, saying that it has `frame` pixels, followed by `scans`
/// scans of its first component's DC coefficients that bring no data, as a file crafted to keep a decoder busy is.
QByteArray withEmptyScans(const QByteArray &jpeg, QSize frame, int scans);
