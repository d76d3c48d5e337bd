#include "sqlite.h"

namespace geschiedenis::sql {

Db::Db(const std::string& pad, int vlaggen) {
    const int code = sqlite3_open_v2(pad.c_str(), &db_, vlaggen, nullptr);
    if (code != SQLITE_OK) {
        const std::string wat = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        db_ = nullptr;
        throw Fout(code & 0xff, wat);
    }
    sqlite3_extended_result_codes(db_, 0);
}

Db::~Db() { sqlite3_close_v2(db_); }

void Db::check(int code, const char* waar) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw Fout(code & 0xff, std::string(waar) + ": " + sqlite3_errmsg(db_));
}

void Db::exec(const char* sql) { check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), sql); }

std::int64_t Db::getal(const char* sql) {
    Stmt st(*this, sql);
    return st.step() ? st.getal(0) : 0;
}

Stmt::Stmt(Db& db, const char* sql) : db_(db) {
    db.check(sqlite3_prepare_v2(db.get(), sql, -1, &st_, nullptr), sql);
}

Stmt::~Stmt() { sqlite3_finalize(st_); }

Stmt& Stmt::bind(int i, std::int64_t v) {
    db_.check(sqlite3_bind_int64(st_, i, v), "bind");
    return *this;
}

Stmt& Stmt::bind(int i, double v) {
    db_.check(sqlite3_bind_double(st_, i, v), "bind");
    return *this;
}

Stmt& Stmt::bind(int i, const std::string& v) {
    db_.check(sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT),
              "bind");
    return *this;
}

Stmt& Stmt::bind(int i, std::nullopt_t) {
    db_.check(sqlite3_bind_null(st_, i), "bind");
    return *this;
}

bool Stmt::step() {
    const int code = sqlite3_step(st_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // The statement's own code: sqlite3_reset answers it for the legacy interface too.
    db_.check(sqlite3_reset(st_), sqlite3_sql(st_));
    db_.check(code, sqlite3_sql(st_));
    return false;
}

void Stmt::reset() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

bool Stmt::isNull(int k) const { return sqlite3_column_type(st_, k) == SQLITE_NULL; }
std::int64_t Stmt::getal(int k) const { return sqlite3_column_int64(st_, k); }
double Stmt::reeel(int k) const { return sqlite3_column_double(st_, k); }
std::string Stmt::tekst(int k) const {
    const auto* p = sqlite3_column_text(st_, k);
    return p ? std::string(reinterpret_cast<const char*>(p),
                           static_cast<std::size_t>(sqlite3_column_bytes(st_, k)))
             : std::string();
}

Transactie::Transactie(Db& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

Transactie::~Transactie() {
    if (!klaar_) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transactie::commit() {
    db_.exec("COMMIT");
    klaar_ = true;
}

}  // namespace geschiedenis::sql
