#include "engine/sim/RevisionSource.h"

void RevisionSource::CollectFrameRevisions(std::int32_t, std::vector<std::unique_ptr<resultdb::DatabaseRevision>>&) {}

void RevisionSource::CollectFinalRevisions(std::int32_t, std::vector<std::unique_ptr<resultdb::DatabaseRevision>>&) {}
