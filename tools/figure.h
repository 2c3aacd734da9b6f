#pragma once
#include <QImage>
#include <string>

// A figure of the content drawn from its readable source, one command a
// line ('#' starts a comment; coordinates in pixels from the top left):
//
//   size W H                 the picture, transparent
//   pen WIDTH [R G B]        the pen of the lines that follow (navy, 2)
//   line X1 Y1 X2 Y2 ...     a polyline through the points
//   dashed X1 Y1 X2 Y2 ...   the same dashed (hidden edges)
//   polygon X1 Y1 ...        a closed outline
//   ellipse CX CY RX RY      a whole ellipse
//   arc CX CY RX RY FROM SPAN  part of one, angles in degrees, counter-clockwise
//   dashedarc CX CY RX RY FROM SPAN
//   right X Y X1 Y1 X2 Y2 S  the mark of a right angle at (X, Y) between the
//                            directions to (X1, Y1) and (X2, Y2), side S
//   dot X Y                  a point
//   label X Y TEXT           an italic serif label, its top left at (X, Y)
//   font SIZE                the labels' pixel size (20)
//
// Throws TError "line N: ..." for a command it does not know or a wrong
// number of values.
QImage DrawFigure(const std::string& utf8Source);
