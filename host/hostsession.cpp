#include "host/hostsession.h"

#include "database/database.h"
#include "database/demofile.h"
#include "framework/LibrarySettings.h"
#include "framework/PrintDialog.h"
#include "framework/PrintDispatch.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/dataerror.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/component.h"

#include <QHash>
#include <QDir>
#include <QMenu>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <dlfcn.h>

namespace zorda::host {

const char* const kUsage =
    "usage: zorda-host [--library NAME] [--entry NAME] [--not-modal] [--company N] [--language N]\n"
    "                  [--user NAME] [--database FILE [--rebuild-demo] | --odbc SOURCE] [--screenshot FILE]\n"
    "                  [--print EXPORT --keys N,N... [--property N] [--current N]]\n"
    "  --library NAME   library to load from the program's folder (PatchFaturamento)\n"
    "  --entry NAME     export of the library to call (executa_faturamento)\n"
    "  --not-modal      open the entry's screen without making it modal\n"
    "  --company N      company code set on the connection, a whole number, 0 for all (1)\n"
    "  --language N     interface language: 1 Portuguese, 2 Spanish, 3 English (1)\n"
    "  --user NAME      connect as NAME; password from ZORDA_PASSWORD or asked on the terminal\n"
    "  --database FILE  embedded database file (default: the demo database, created when missing)\n"
    "  --rebuild-demo   delete the embedded database and create the demo database in its place\n"
    "  --odbc SOURCE    ODBC data source of an Oracle server (needs --user)\n"
    "  --screenshot FILE  save a picture of the entry's screen once shown, then close it\n"
    "  --print EXPORT   call the library's print export EXPORT (a name beginning ex_) instead of the entry\n"
    "  --keys N,N...    the documents it prints, whole numbers, written under key 0 of ZORDA.CLAUSULA_IN\n"
    "  --property N     rural property id on the host's screen for the print (0)\n"
    "  --current N      the customer return open on the host's screen for the print (none)\n"
    "  --help           this text\n"
    "No password is accepted on the command line.\n";

namespace {

// The window system's own options, with a value or not; they go on to QApplication.
const QSet<QString> kQtOptionsWithValue{
    QStringLiteral("-platform"), QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
    QStringLiteral("-plugin"),   QStringLiteral("-style"),              QStringLiteral("-stylesheet"),
    QStringLiteral("-session"),  QStringLiteral("-display"),            QStringLiteral("-geometry"),
    QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowtitle"), QStringLiteral("-qwindowicon")};

bool wholeNumber(const QString& text, int& into) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  if (ok)
    into = n;
  return ok;
}

}  // namespace

bool parseArguments(const QStringList& arguments, Options& options, QString& error) {
  options.qtArguments = arguments.mid(0, 1);
  for (int i = 1; i < arguments.size(); ++i) {
    const QString arg = arguments.at(i);
    if (!arg.startsWith(QStringLiteral("--"))) {
      if (arg.startsWith(u'-') && arg.size() > 1) {
        options.qtArguments << arg;
        if (kQtOptionsWithValue.contains(arg) && i + 1 < arguments.size())
          options.qtArguments << arguments.at(++i);
        continue;
      }
      error = QStringLiteral("unexpected argument %1").arg(arg);
      return false;
    }
    const int eq = int(arg.indexOf(u'='));
    const QString name = eq < 0 ? arg.mid(2) : arg.mid(2, eq - 2);
    bool hasValue = eq >= 0;
    QString value = eq < 0 ? QString() : arg.mid(eq + 1);
    auto takeValue = [&]() {
      if (!hasValue) {
        if (i + 1 >= arguments.size())
          return false;
        value = arguments.at(++i);
        hasValue = true;
      }
      return !value.isEmpty();
    };
    auto flag = [&](bool& into) {
      if (hasValue) {
        error = QStringLiteral("--%1 takes no value").arg(name);
        return false;
      }
      into = true;
      return true;
    };
    QString* text = nullptr;
    if (name == u"help") {
      if (!flag(options.help))
        return false;
      continue;
    }
    if (name == u"not-modal") {
      bool notModal = false;
      if (!flag(notModal))
        return false;
      options.modal = false;
      continue;
    }
    if (name == u"rebuild-demo") {
      if (!flag(options.rebuildDemo))
        return false;
      continue;
    }
    if (name == u"company" || name == u"language") {
      if (!takeValue()) {
        error = QStringLiteral("--%1 needs a value").arg(name);
        return false;
      }
      int n = 0;
      if (name == u"company") {
        if (!wholeNumber(value, n) || n < 0) {
          error = QStringLiteral("--company takes a company code, a whole number (0 for all): %1").arg(value);
          return false;
        }
        options.company = n;
      } else {
        if (!wholeNumber(value, n) || n < 1 || n > 3) {
          error = QStringLiteral("--language takes 1, 2 or 3: %1").arg(value);
          return false;
        }
        options.language = n;
      }
      continue;
    }
    if (name == u"print" || name == u"keys" || name == u"property" || name == u"current") {
      if (!takeValue()) {
        error = QStringLiteral("--%1 needs a value").arg(name);
        return false;
      }
      if (name == u"print") {
        static const QRegularExpression exportName(QStringLiteral("^ex_[A-Za-z0-9_]+$"));
        if (!exportName.match(value).hasMatch()) {
          error = QStringLiteral("--print takes the name of a print export (ex_...): %1").arg(value);
          return false;
        }
        options.print = value;
      } else if (name == u"keys") {
        options.keys.clear();
        for (const QString& k : value.split(u',')) {
          bool ok = false;
          const qint64 n = k.trimmed().toLongLong(&ok);
          if (!ok) {
            error = QStringLiteral("--keys takes whole numbers separated by commas: %1").arg(value);
            return false;
          }
          options.keys << n;
        }
      } else {
        int n = 0;
        if (!wholeNumber(value, n) || n < 0) {
          error = QStringLiteral("--%1 takes a whole number: %2").arg(name, value);
          return false;
        }
        (name == u"current" ? options.current : options.property) = n;
      }
      continue;
    }
    if (name == u"library")
      text = &options.library;
    else if (name == u"entry")
      text = &options.entry;
    else if (name == u"user")
      text = &options.user;
    else if (name == u"database")
      text = &options.database;
    else if (name == u"odbc")
      text = &options.odbc;
    else if (name == u"screenshot")
      text = &options.screenshot;
    if (!text) {
      error = QStringLiteral("unknown option %1").arg(arg);
      return false;
    }
    if (!takeValue()) {
      error = QStringLiteral("--%1 needs a value").arg(name);
      return false;
    }
    *text = value;
  }
  if (options.help)
    return true;
  if (!options.odbc.isEmpty() && (!options.database.isEmpty() || options.rebuildDemo)) {
    error = QStringLiteral("--odbc cannot go with --database or --rebuild-demo");
    return false;
  }
  if (options.print.isEmpty() != options.keys.isEmpty()) {
    error = QStringLiteral("--print and --keys go together");
    return false;
  }
  if (!options.odbc.isEmpty() && options.user.isEmpty()) {
    error = QStringLiteral("--odbc needs --user");
    return false;
  }
  return true;
}

bool prepareDemoDatabase(const QString& path, bool rebuild, QTextStream& out) {
  zorda::database::registerStandins();
  const bool exists = QFileInfo::exists(path);
  if (exists) {
    const zorda::database::DemoCheck check = zorda::database::checkDemoDatabase(path);
    if (rebuild) {
      out << "Recriando o banco de demonstração (pedido com --rebuild-demo; encontrado: " << check.description()
          << "): " << path << "\n";
    } else if (!check.hasSchema) {
      out << "O banco " << path << " não tem o esquema do sistema (a tabela ZORDA.CONFIG_ZORDA não existe).\n"
          << "Para criar nele o esquema e os dados de demonstração: zsql --database " << path << " --demo\n"
          << "ou, apagando o arquivo: zorda-host --database " << path << " --rebuild-demo\n";
      return false;
    } else if (!check.stamped) {
      // Nothing says this file is the demo's: it is the user's, used as it is.
      if (check.oldStamp || path == zorda::database::defaultDemoDatabasePath())
        out << "Banco " << path << ": " << check.description()
            << "; usado como está e nunca apagado (--rebuild-demo o recria).\n";
    } else if (!check.current()) {
      if (!check.userTables.isEmpty()) {
        out << "O banco de demonstração " << path << " não foi recriado: " << check.description() << ".\n"
            << "Para recriá-lo assim mesmo, apagando essas tabelas: --rebuild-demo\n";
        return false;
      }
      out << "Recriando o banco de demonstração (" << check.description() << "): " << path << "\n";
      rebuild = true;
    }
    if (rebuild)
      zorda::database::removeDemoDatabase(path);
    else
      return true;
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  // The first start makes the file: each step is said as it starts, so the wait is never silent.
  const zorda::database::DemoProgress progress = [&out](const QString& line) {
    out << line << "\n";
    out.flush();
  };
  out << "Criando o banco de demonstração: " << path << "\n";
  out.flush();
  // A copy of the build's demo template when there is a current one; else made from the scripts.
  const bool copied = zorda::database::copyDemoTemplate(path, progress);
  // The database behind the demo's link first, so that the engine attaches it when it opens the file.
  const QString link = zorda::database::demoLinkDatabasePath(path);
  if (!QFileInfo::exists(link))
    zorda::database::createDemoLinkDatabase(link, progress);
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
  if (copied)
    zorda::database::finishDemoDatabase(*db, {}, progress);
  else
    zorda::database::createDemoDatabase(*db, progress);
  // Without a configured role password the file's owner works without the role.
  if (zorda::framework::LibrarySettings::hasRolePassword()) {
    const QString role = zorda::framework::LibrarySettings::rolePassword();
    try {
      db->connectOwner()->execute(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY ") + zorda::data::quotedPassword(role));
    } catch (const zorda::data::DataError& e) {
      throw zorda::ui::Error(zorda::data::hidePassword(e.text(), role));
    } catch (const ora::OraError& e) {
      throw zorda::ui::Error(zorda::data::hidePassword(e.text(), role));
    }
  }
  return true;
}

void setUpConnection(zorda::data::Connection& host, bool embedded, int company) {
  // An embedded file works without the role when no role password is configured; a server never.
  if (!embedded || zorda::framework::LibrarySettings::hasRolePassword()) {
    try {
      zorda::data::setRole(host, QStringLiteral("ZORDA_USER"), zorda::framework::LibrarySettings::rolePassword());
    } catch (const zorda::data::DataError& e) {
      throw zorda::ui::Error(e.text());
    }
  }
  host.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(:empresa); END;"), {{QStringLiteral("empresa"), company}});
}

bool loadLibrary(const QString& file, const QString& entry, LibraryEntries& lib, QString& error) {
  lib = {};
  lib.handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!lib.handle) {
    error = QStringLiteral("Não foi possível carregar %1: %2").arg(file, QString::fromLocal8Bit(dlerror()));
    return false;
  }
  lib.dbSync = reinterpret_cast<decltype(lib.dbSync)>(dlsym(lib.handle, "DBSync"));
  lib.dbSyncXE = reinterpret_cast<decltype(lib.dbSyncXE)>(dlsym(lib.handle, "DBSyncXE"));
  if (!entry.isEmpty())
    lib.entry = reinterpret_cast<decltype(lib.entry)>(dlsym(lib.handle, entry.toUtf8().constData()));
  lib.libExit = reinterpret_cast<decltype(lib.libExit)>(dlsym(lib.handle, "LibExit"));
  if ((!lib.dbSync && !lib.dbSyncXE) || (!entry.isEmpty() && !lib.entry) || !lib.libExit) {
    error = entry.isEmpty() ? QStringLiteral("A biblioteca %1 não exporta DBSync (ou DBSyncXE) e LibExit").arg(file)
                            : QStringLiteral("A biblioteca não exporta DBSync (ou DBSyncXE), %1 e LibExit").arg(entry);
    dlclose(lib.handle);
    lib = {};
    return false;
  }
  return true;
}

namespace {

// The host's current screen as a print export sees it: the owner of the call, its print dialog, the
// rural property id chosen on it and the queries of its service invoices (the invoices under key 3,
// their service items, their ISS lines), which the service-invoice layouts find by name.
class TelaDeImpressao : public zorda::ui::TComponent {
 public:
  TelaDeImpressao(zorda::data::Connection& host, double propriedade, double devolucao)
      : zorda::ui::TComponent(nullptr, QStringLiteral("F_Host")), Q_NotaSaida(&host), Q_Itens(&host), Q_Tributacao(&host),
        Q_Devolucao(&host) {
    objeto_.setProperty("id_propriedade", propriedade);
    new zorda::framework::TPrintDialog(this);
    Q_NotaSaida.sql().setText(QStringLiteral(
        "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, NAT.CODIGO_NATUREZA_OPERACAO, NAT.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
        "       N.DATA_EMISSAO, NVL(C.RAZAO_SOCIAL, ENT.NOME) NOME_CLIENTE, C.TIPO_PESSOA,\n"
        "       REGEXP_REPLACE(NVL(ENT.CPF_CNPJ, C.CGC), '[^0-9]', '') CNPJ_CLIENTE,\n"
        "       NVL(ENT.RG_INSCRICAO, C.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,\n"
        "       NVL2(ENT.ENDERECO, ENT.ENDERECO || ', ' || ENT.NUMERO, C.ENDERECO) ENDERECO_CLIENTE,\n"
        "       NVL(ENT.CIDADE, CID.DESCRICAO) CIDADE_CLIENTE, NVL(ENT.UF, C.UF) UF_CLIENTE, N.OBSERVACOES_CORPO, N.VALOR_TOTAL\n"
        "  FROM ZORDA_MAT.NOTA_SAIDA N\n"
        "  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "  LEFT JOIN ZORDA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = C.ID_ENTIDADE\n"
        "  LEFT JOIN ZORDA_FIN.CIDADE CID ON CID.ID_CIDADE = C.ID_CIDADE\n"
        "  LEFT JOIN ZORDA_MAT.NATUREZA_OPERACAO NAT ON NAT.CODIGO_NATUREZA_OPERACAO =\n"
        "       (SELECT MIN(T.CODIGO_NATUREZA_OPERACAO) FROM ZORDA_FIS.TRIBUTACAO_SAIDA T\n"
        "         WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND T.TIPO_IMPOSTO = 11)\n"
        " WHERE N.ORIGEM = 'M'\n"
        "   AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 3)\n"
        " ORDER BY N.NOTA_SAIDA"));
    Q_Itens.sql().setText(QStringLiteral(
        "SELECT LPAD(TO_CHAR(I.CODIGO_PRODUTO), 6, '0') CODIGO_PRODUTO, I.DESCRICAO,\n"
        "       DECODE(I.CODIGO_UNIDADE_MEDIDA, 'KG', I.PESO, I.QUANTIDADE) QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL\n"
        "  FROM ZORDA_MAT.ITEM_NOTA_SERVICO I\n"
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO"));
    Q_Tributacao.sql().setText(QStringLiteral(
        "SELECT T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO\n"
        "  FROM ZORDA_FIS.TRIBUTACAO_SAIDA T\n"
        " WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND T.TIPO_IMPOSTO = 11 AND T.TIPO_TRIBUTACAO = 1\n"
        " ORDER BY T.CONTADOR"));
    new zorda::framework::TDataSetDaTela(this, QStringLiteral("Q_NotaSaida"), &Q_NotaSaida);
    new zorda::framework::TDataSetDaTela(this, QStringLiteral("Q_Itens"), &Q_Itens);
    new zorda::framework::TDataSetDaTela(this, QStringLiteral("Q_Tributacao"), &Q_Tributacao);
    // The customer return open on the screen, when one is.
    Q_Devolucao.sql().setText(QStringLiteral(
        "SELECT D.ID_DEVOLUCAO_CLIENTE, D.SITUACAO FROM ZORDA_VEN.DEVOLUCAO_CLIENTE D WHERE D.ID_DEVOLUCAO_CLIENTE = :id"));
    new zorda::framework::TDataSetDaTela(this, QStringLiteral("Q_Devolucao"), &Q_Devolucao);
    if (devolucao > 0) {
      Q_Devolucao.paramByName(QStringLiteral("id")).setValue(devolucao);
      Q_Devolucao.open();
    }
  }
  const char* className() const override { return "TF_Host"; }
  QObject* qobject() override { return &objeto_; }

  zorda::data::Query Q_NotaSaida, Q_Itens, Q_Tributacao, Q_Devolucao;

 private:
  QObject objeto_;
};

}  // namespace

bool callPrintExport(zorda::data::Connection& host, const LibraryEntries& lib, const QString& exportName,
                     const QList<qint64>& keys, double property, QString& error, double current) {
  using Export = void (*)(void*, void*);
  auto fn = reinterpret_cast<Export>(dlsym(lib.handle, exportName.toUtf8().constData()));
  if (!fn) {
    error = QStringLiteral("A biblioteca não exporta %1").arg(exportName);
    return false;
  }
  // The documents of the call: key 0 for the standalone and return layouts, key 3 for the screen's
  // service invoices.
  host.execute(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE IN (0, 3)"));
  for (qint64 k : keys)
    for (int chave : {0, 3})
      host.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:c, :n)"),
                   {{QStringLiteral("c"), chave}, {QStringLiteral("n"), k}});
  TelaDeImpressao tela(host, property, current);
  zorda::printing::TRDprint impressora;
  impressora.OpcoesPreview.Preview = true;
  fn(&tela, &impressora);
  return true;
}

bool handOver(zorda::data::Connection& host, const LibraryEntries& lib, const QList<QPair<QString, QString>>& params) {
  host.startTransaction();
  try {
    int n = 0;
    for (const auto& [key, value] : params)
      host.execute(QStringLiteral("INSERT INTO ZORDA.ZORDA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:n, :v, :c)"),
                   {{QStringLiteral("n"), QStringLiteral("*BDE*") + key}, {QStringLiteral("v"), ++n}, {QStringLiteral("c"), value}});
    lib.dbSync(nullptr, host.handle(), nullptr);
    zorda::data::Query left(&host);
    left.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA.ZORDA_SESSION WHERE NAME LIKE '*BDE*%'"));
    left.open();
    const bool consumed = left.field(0).asInteger() == 0;
    left.close();
    // The library may have ended the transaction itself; what is left of it ends here.
    if (host.inTransaction()) {
      if (consumed)
        host.commit();
      else
        host.rollback();
    } else if (!consumed) {
      host.execute(QStringLiteral("DELETE ZORDA.ZORDA_SESSION WHERE NAME LIKE '*BDE*%'"));
    }
    return consumed;
  } catch (...) {
    if (host.inTransaction())
      host.rollback();
    throw;
  }
}

QByteArray connectionText(const QList<QPair<QString, QString>>& params) {
  QByteArray text;
  for (const auto& [key, value] : params) {
    if (!text.isEmpty())
      text += "\r\n";
    text += (key + u'=' + value).toUtf8();
  }
  return text;
}

void handOverText(const LibraryEntries& lib, const QList<QPair<QString, QString>>& params) {
  QByteArray text = connectionText(params);
  lib.dbSyncXE(nullptr, nullptr, text.constData());
  text.fill('\0');
}

void unloadLibrary(LibraryEntries& lib) {
  if (lib.libExit)
    lib.libExit();
  if (lib.handle)
    dlclose(lib.handle);
  lib = {};
}

void finish(zorda::data::Connection& host, LibraryEntries& lib, QTextStream& out) {
  unloadLibrary(lib);
  try {
    if (host.inTransaction()) {
      out << "A biblioteca deixou uma transação aberta: desfeita na saída.\n";
      host.rollback();
    }
  } catch (const std::exception& e) {
    out << zorda::ui::exceptionText(e) << "\n";
  }
}

QString entryTitle(const QString& library, const QString& entry) {
  static const QHash<QString, QString> titulos = {
      {QStringLiteral("PatchFaturamento:executa_faturamento"), QStringLiteral("Faturamento de Saída")},
      {QStringLiteral("PatchTransporte:Ex_F_VeiculoTransportadora"), QStringLiteral("Cadastro de Veículo de Terceiros")},
      {QStringLiteral("PatchVendas:Ex_F_ParametrosVenda"), QStringLiteral("Parâmetros Módulo de Vendas")},
  };
  return titulos.value(library + u':' + entry, library + QStringLiteral(": ") + entry);
}

QList<MenuScreen> parseScreenMenu(const QString& text) {
  QList<MenuScreen> screens;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList parts = line.split(u'\t');
    if (parts.size() == 3 && !parts[0].isEmpty() && !parts[1].isEmpty())
      screens.append({parts[0], parts[1], parts[2].trimmed()});
  }
  return screens;
}

void fillScreensMenu(QMenu& menu, const QList<MenuScreen>& screens, const std::function<void(const QString&)>& open,
                     QAction* before) {
  QHash<QString, QMenu*> submenus;
  for (const MenuScreen& s : screens) {
    QMenu*& sub = submenus[s.subsystem];
    if (!sub) {
      sub = new QMenu(s.subsystem, &menu);
      menu.insertMenu(before, sub);
    }
    // The screen by its window's title (an "&" in it is a letter, not a shortcut); its class name, by
    // which the launcher opens it, in the tip.
    QAction* a = sub->addAction(QString(s.title).replace(u'&', QStringLiteral("&&")));
    a->setObjectName(s.name);
    a->setToolTip(s.name);
    const QString name = s.name;
    QObject::connect(a, &QAction::triggered, &menu, [open, name] { open(name); });
  }
}

}  // namespace zorda::host
