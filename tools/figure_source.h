#pragma once
#include <string>
#include <vector>

// The readable source of a figure, one command a line ('#' starts a
// comment; coordinates in pixels from the top left):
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

struct TFigureCommand {
    std::string Name;
    std::vector<double> Values;
    std::string Text; // of a label
    int Line = 0;
};

// Bounds of the values, so that every number converts to the drawing's
// integers and sizes unchecked.
inline constexpr double kFigureMaxSide = 2000;
inline constexpr double kFigureMaxCoordinate = 100000;
inline constexpr double kFigureMaxPen = 100;
inline constexpr double kFigureMaxFont = 500;

// The commands in order, the first one "size". Throws TError "line N: ..."
// for a command it does not know, a wrong number of values or a value out
// of its bounds.
std::vector<TFigureCommand> ParseFigure(const std::string& utf8Source);
