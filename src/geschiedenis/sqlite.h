#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// A few lines of ownership over SQLite's C interface: a connection and a prepared statement that
// close themselves, and one exception that keeps SQLite's result code.
namespace geschiedenis::sql {

class Fout : public std::runtime_error {
public:
    Fout(int code, const std::string& wat) : std::runtime_error(wat), code(code) {}
    int code;  // SQLite's primary result code (SQLITE_FULL, SQLITE_NOTADB, ...)
};

class Db {
public:
    // SQLITE_OPEN_* flags; throws Fout when the file cannot be opened.
    Db(const std::string& pad, int vlaggen);
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    sqlite3* get() const { return db_; }
    // Runs one or more statements without results.
    void exec(const char* sql);
    // The first column of the first row, as an integer (0 when there is no row).
    std::int64_t getal(const char* sql);
    // Throws Fout when `code` is not a success, with the connection's message.
    void check(int code, const char* waar) const;

private:
    sqlite3* db_ = nullptr;
};

class Stmt {
public:
    Stmt(Db& db, const char* sql);
    ~Stmt();
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    // Binding, 1-based as SQLite counts.
    Stmt& bind(int i, std::int64_t v);
    Stmt& bind(int i, double v);
    Stmt& bind(int i, const std::string& v);
    Stmt& bind(int i, std::nullopt_t);
    template <class T>
    Stmt& bind(int i, const std::optional<T>& v) {
        return v ? bind(i, *v) : bind(i, std::nullopt);
    }

    // True while there is a row; false when done.
    bool step();
    void reset();

    bool isNull(int kolom) const;
    std::int64_t getal(int kolom) const;
    double reeel(int kolom) const;
    std::string tekst(int kolom) const;

private:
    Db& db_;
    sqlite3_stmt* st_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left without commit().
class Transactie {
public:
    explicit Transactie(Db& db);
    ~Transactie();
    Transactie(const Transactie&) = delete;
    Transactie& operator=(const Transactie&) = delete;
    void commit();

private:
    Db& db_;
    bool klaar_ = false;
};

}  // namespace geschiedenis::sql
