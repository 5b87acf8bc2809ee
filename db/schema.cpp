/*
 * Parses the built-in schema script into table definitions and adds each table's station rules.
 * script loads the resource text once. parse turns CREATE TABLE headers and their column lines
 * into TableDefs and files every statement under the table last opened. build then sets order
 * keys, required columns and the station column by table name. tables builds the list on first use
 * and keeps it for the life of the program, so the pointers that table returns stay valid.
 */
#include "db/schema.h"

#include <QFile>
#include <QRegularExpression>

// The script is a resource of this library; a static library's resources are registered
// explicitly, and from the global namespace.
static void initSchemaResource() { Q_INIT_RESOURCE(schema); }

namespace {

QList<TableDef> parse(const QString& script) {
  static const QRegularExpression createTable(
      QString::fromLatin1(R"re(^CREATE TABLE IF NOT EXISTS "?(\w+)"? \($)re"));
  static const QRegularExpression column(
      QString::fromLatin1(R"re(^\s+(\w+) (INTEGER|BIGINT|VARCHAR|CHAR|TIMESTAMP|DOUBLE PRECISION)(?:\((\d+)\))?( NOT NULL)?,?$)re"));

  QList<TableDef> tables;
  TableDef* current = nullptr;
  QString statement;
  // Statements build up line by line until a line ends in a semicolon. Each one goes, without that
  // semicolon, to the table most recently opened. So an index statement after a table's definition
  // joins that table, and any statement before the first CREATE TABLE is dropped.
  for (const QString& line : script.split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("--")) || line.trimmed().isEmpty()) continue;
    statement += line + QLatin1Char('\n');
    if (line.trimmed().endsWith(QLatin1Char(';'))) {
      const QString s = statement.trimmed();
      statement.clear();
      if (current) current->statements << s.left(s.size() - 1);
    }
    // The header opens a new table after the statement check above, so the closing line of one
    // table's statement is still filed under that table.
    if (auto m = createTable.match(line); m.hasMatch()) {
      tables.append(TableDef{});
      current = &tables.last();
      current->name = m.captured(1);
      continue;
    }
    if (auto m = column.match(line); m.hasMatch() && current) {
      ColumnDef c;
      c.name = m.captured(1);
      const QString type = m.captured(2);
      if (type == QLatin1String("INTEGER") || type == QLatin1String("BIGINT")) c.type = ColumnDef::Type::Integer;
      else if (type == QLatin1String("VARCHAR")) c.type = ColumnDef::Type::Text;
      else if (type == QLatin1String("CHAR")) c.type = ColumnDef::Type::FixedText;
      else if (type == QLatin1String("TIMESTAMP")) c.type = ColumnDef::Type::DateTime;
      else c.type = ColumnDef::Type::Float;
      // A type without a length gives an empty capture, and so length 0. For "  nome VARCHAR(40)
      // NOT NULL," the result is Text, length 40, notNull true and sqlType VARCHAR(40).
      c.length = m.captured(3).toInt();
      c.notNull = !m.captured(4).isEmpty();
      c.sqlType = m.captured(3).isEmpty() ? type : QStringLiteral("%1(%2)").arg(type, m.captured(3));
      current->columns.append(c);
      continue;
    }
  }
  return tables;
}

QList<TableDef> build() {
  QList<TableDef> tables = parse(schema::script());
  for (TableDef& t : tables) {
    // Any table with a stazione column, in any letter case, becomes one whose rows belong to a
    // station.
    if (t.indexOf(QStringLiteral("stazione")) >= 0) t.stationColumn = QStringLiteral("stazione");
    if (t.name == QLatin1String("programmi")) {
      t.orderKey = QStringLiteral("codiceprog");
      t.required << QStringLiteral("descrizione");
      // programmi thus requires 20 columns: descrizione, pesocal1q1 to pesocal16q1, and nomecal1q1
      // to nomecal3q1.
      for (int b = 1; b <= 16; ++b) t.required << QStringLiteral("pesocal%1q1").arg(b);
      for (int c = 1; c <= 3; ++c) t.required << QStringLiteral("nomecal%1q1").arg(c);
    } else if (t.name == QLatin1String("produttori")) {
      t.orderKey = QStringLiteral("codice");
    } else if (t.name == QLatin1String("bolle")) {
      t.orderKey = QStringLiteral("num");
      t.required << QStringLiteral("num") << QStringLiteral("data") << QStringLiteral("bolla");
    } else if (t.name == QLatin1String("temporary")) {
      t.orderKey = QStringLiteral("programma");
    } else if (t.name == QLatin1String("totali_temp")) {
      t.orderKey = QStringLiteral("tot1q1");
      t.required << QStringLiteral("tot1q1");
    } else if (t.name == QLatin1String("chiusure")) {
      // A station sees only its own closes, so within them the lot's number is the key.
      t.orderKey = QStringLiteral("num");
    }
  }
  return tables;
}

}  // namespace

// A linear search that returns the first case-insensitive match.
int TableDef::indexOf(const QString& column) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

namespace schema {

QString script() {
  static const QString text = [] {
    // The resource is registered before its path is first opened. As a function-local static
    // initializer, this runs only once, even with several threads.
    initSchemaResource();
    QFile f(QStringLiteral(":/db/schema/tables.sql"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  }();
  return text;
}

const QList<TableDef>& tables() {
  static const QList<TableDef> all = build();
  return all;
}

const TableDef* table(const QString& name) {
  for (const TableDef& t : tables())
    if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

}  // namespace schema
