#pragma once
#include <string>
#include <vector>

class QWidget;
class TProgressStore;
class TTopicCounters;

// "Сохранить прогресс…" and "Загрузить прогресс…": the file dialog for
// ".orbp" files, the write or the merge, and a message of what came of it.
// codes: the code of each topic, in the catalogue's order.
void SaveProgressToFile(QWidget* parent, TProgressStore& store, TTopicCounters& counters,
                        const std::vector<std::string>& codes);
// The counters and the store's history become the merged ones.
void LoadProgressFromFile(QWidget* parent, TProgressStore& store, TTopicCounters& counters,
                          const std::vector<std::string>& codes);
