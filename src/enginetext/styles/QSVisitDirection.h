// The direction of a visit over the ranges or runs of a text, and a visitor's answer.
#pragma once

enum class QSDirection : int { kBackward = 0, kForward = 1 };
// Answered by range visitors: continue, or stop the visit.
enum QSVisitorStatus : int { kVisitContinue = 0, kVisitStop = 1 };
