#pragma once
// The dialogs' models from the event rules' values: heads and names from the
// records, the texts with their markers, the options with chance and cost.
#include <memory>
#include <vector>

#include "game/rules/events/EventRun.h"
#include "game/ui/careers/InterviewModel.h"
#include "game/ui/careers/NoticeModel.h"
#include "game/ui/parts/EventDialogModel.h"
#include "game/ui/parts/ResultDialogModel.h"

namespace hl {

HeadModel HeadOf(int roleId, const std::shared_ptr<TreeNode>& tree);
std::vector<HeadModel> HeadsOf(const std::vector<int>& roleIds, const std::shared_ptr<TreeNode>& tree);

EventDialogModel BuildEventDialogModel(const rules::EventRun& run, const std::shared_ptr<TreeNode>& tree);
// The job interview of the run (form Interview): its member, offer and options with their chances.
InterviewModel BuildInterviewModel(const rules::EventRun& run, const ConfigTables& cfg,
                                   const std::shared_ptr<TreeNode>& tree);
ResultDialogModel BuildResultDialogModel(const EventResult& r, const ConfigTables& cfg,
                                         const std::shared_ptr<TreeNode>& tree, LanguageType language);

}  // namespace hl
