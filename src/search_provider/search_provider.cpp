#include "search_provider.h"

#include "desktop_actions.h"
#include "gnome_search_provider_adaptor.h"
#include "krunner_adaptor.h"
#include "query.h"

#include <QDBusError>
#include <QVariant>

namespace {

constexpr auto ICON_NAME = SUMWRIGHT_APP_ID;

} // namespace

SearchProvider::SearchProvider() {
    register_remote_types();
    // Owned by this object, as Qt's D-Bus adaptors are.
    new SearchProvider2Adaptor(this);
    new Krunner1Adaptor(this);
}

QStringList SearchProvider::GetInitialResultSet(const QStringList& terms) {
    emit called();
    return result_set(expression_of(terms));
}

// Narrower terms can make a different expression with a different value, so the search starts
// afresh.
QStringList SearchProvider::GetSubsearchResultSet(const QStringList& /*previous_results*/,
                                                  const QStringList& terms) {
    emit called();
    return result_set(expression_of(terms));
}

// Identifiers that are not calculations, which GNOME Shell never sends, get no description.
// GNOME Shell copies a result's clipboard text when the result is chosen, so Enter in the overview
// both copies the result and opens the window.
ResultMetas SearchProvider::GetResultMetas(const QStringList& identifiers) {
    emit called();
    ResultMetas metas;
    for (const QString& identifier : identifiers) {
        if (const auto found = calculation(identifier)) {
            metas.append({{"id", identifier},
                          {"name", found->result},
                          {"description", found->description()},
                          {"clipboardText", found->result},
                          {"gicon", ICON_NAME}});
        }
    }
    return metas;
}

void SearchProvider::ActivateResult(const QString& identifier, const QStringList& /*terms*/,
                                    uint /*timestamp*/) {
    emit called();
    open_window(identifier);
}

// A click on the calculator's icon beside the results: the window shows what was typed, its error
// included.
void SearchProvider::LaunchSearch(const QStringList& terms, uint /*timestamp*/) {
    emit called();
    open_window(expression_of(terms));
}

// Every answer is given at once, so no search is ever left to cancel.
void SearchProvider::Cancel() {
    emit called();
}

RemoteActions SearchProvider::Actions() {
    emit called();
    return {{COPY_ACTION, "Copy result", "edit-copy"}};
}

RemoteMatches SearchProvider::Match(const QString& query) {
    emit called();
    const auto found = calculation(expression_of(query));
    if (!found) {
        return {};
    }
    const QVariantMap properties{{"subtext", found->description()},
                                 {"actions", QStringList{COPY_ACTION}}};
    return {
        {found->expression, found->result, ICON_NAME, EXACT_MATCH, HIGHEST_RELEVANCE, properties}};
}

// The default action, an empty one, opens the window; "Copy result" copies, or opens the window
// where the result can be copied when the desktop has no clipboard service to take it.
void SearchProvider::Run(const QString& match_id, const QString& action_id) {
    emit called();
    if (action_id.isEmpty()) {
        open_window(match_id);
    } else if (action_id != COPY_ACTION) {
        refuse(QDBusError::InvalidArgs, "No such action");
    } else if (const auto found = calculation(match_id)) {
        copy_to_clipboard(found->result, [expression = found->expression] {
            start_window(expression);
        });
    } else {
        refuse(QDBusError::InvalidArgs, "Not a calculation");
    }
}

// Nothing is kept between matches.
void SearchProvider::Teardown() {
    emit called();
}

QStringList SearchProvider::result_set(const QString& expression) {
    if (const auto found = calculation(expression)) {
        return {found->expression};
    }
    return {};
}

void SearchProvider::open_window(const QString& expression) {
    if (!start_window(expression)) {
        refuse(QDBusError::Failed, "The calculator could not be started");
    }
}

void SearchProvider::refuse(QDBusError::ErrorType error, const QString& message) {
    if (calledFromDBus()) {
        sendErrorReply(error, message);
    }
}
