/*
 * Keeps a link's pointer and its source's list of listeners in step, and passes notices to the
 * source under the link's own name, so the sender is skipped.
 */
#include "tabledata/model/data_link.h"

#include "tabledata/model/data_source.h"

namespace corl {

void CDataLink::SetSource(CDataSource* source) {
    if (source == source_) return;
    // Registering first means that a failed allocation leaves the old tie intact.
    if (source) source->listeners_.push_back(this);
    if (source_) std::erase(source_->listeners_, this);
    source_ = source;
}

void CDataLink::Send(const Notice& notice) {
    if (source_) source_->Broadcast(notice, this);
}

}  // namespace corl
