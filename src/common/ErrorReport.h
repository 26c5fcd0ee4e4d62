#pragma once

#include <QString>

class Failure;
class Prompts;

// The report of an unexpected failure that a handler's trap shows before it goes on.
namespace ErrorReport {

// "in Quorvane2021/08/31.<handler> ", the location form every window handler uses.
QString handlerLocation(const QString &handler);

QString supportAddress();

// The title of the box, by which a headless Prompts tells a report from other messages.
QString title();

QString text(const QString &description, const QString &location, int step);

void show(Prompts &prompts, const QString &description, const QString &location, int step);

} // namespace ErrorReport
