/*
 * Imports the CT-e documents of a load with no user at the forms. The loaded library registers a
 * callback that builds a TMultiCTeImportacao and runs FaseDois, which filters the screen's rows,
 * records the access key, checks the company's parameters and passes the row to
 * ImportaXmlMultiCTE. That method fetches the stored XML, reads it once to learn its layout, and
 * then runs the import form of that generation. Failures travel up as exceptions, and FaseDois
 * turns them into log text for the order. The check in FaseDois leaves Q_ParametroMultiCte open
 * and id_categoria_MultiCTe set, and the import reads both, so the check has to come first.
 */
#include "purchasing/xmlimport/U_MultiCTe_Importacao.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/component.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"
#include "purchasing/xmlimport/ImportacaoMultiCTe.h"
#include "transport/integrations/U_MultiCTe_Erro.h"
#include "transport/integrations/U_MultiCTe_sql.h"

namespace zorda::purchasing::xmlimport {

namespace sql = zorda::transport::integrations::sql;
using zorda::transport::integrations::EMultiCTe;

namespace {

const QColor kPreto(Qt::black);
const QColor kVerde(Qt::darkGreen);
const QColor kVermelho(Qt::red);

// An EMultiCTe is tested for first because it carries its own message(); other exceptions get
// their text from exceptionText.
QString textoDe(const std::exception& e) {
  if (const auto* r = dynamic_cast<const EMultiCTe*>(&e)) return r->message();
  return zorda::ui::exceptionText(e);
}

// The comparison is on the exact text: "3.00" and "4.00" give true, while "2.00", "3.0" or an
// empty version give false and lead to generation 2.
bool geracao3(const QString& versao) { return versao == QLatin1String("3.00") || versao == QLatin1String("4.00"); }

}  // namespace

// Only the statement texts are set here; the queries are opened later, once a company is known.
// Owner and connection are kept as plain pointers, so both must outlive this object.
TMultiCTeImportacao::TMultiCTeImportacao(zorda::ui::TComponent* owner, zorda::data::Connection* database,
                                         transport::integrations::LogImportacaoMultiCTe exibirLog)
    : Q_ParametroMultiCte(database), Q_ParametrosEDoc(database), m_owner(owner), m_database(database), m_log(std::move(exibirLog)) {
  Q_ParametroMultiCte.sql().setText(sql::kParametroMultiCte);
  Q_ParametrosEDoc.sql().setText(sql::kParametrosEDoc);
}

void TMultiCTeImportacao::GravaLogErroMultiCTE(qint64 protocolo, const QString& mensagem) {
  zorda::data::Query q(m_database);
  q.sql().setText(sql::kLogErroMultiCTe);
  // An empty text is stored as NULL, and a longer one is cut to its first 4000 characters.
  if (mensagem.isEmpty())
    q.paramByName(QStringLiteral("MENSAGEM")).clear();
  else
    q.paramByName(QStringLiteral("MENSAGEM")).setAsString(mensagem.left(4000));
  // Set for both branches, because a cleared parameter has no value from which its type could be
  // taken.
  q.paramByName(QStringLiteral("MENSAGEM")).setDataType(zorda::data::FieldType::String);
  q.paramByName(QStringLiteral("PROTOCOLO")).setAsFloat(double(protocolo));
  q.execSql();
}

// Zero means that no import is running, so a message arriving then is dropped instead of landing
// on the order handled last.
void TMultiCTeImportacao::NotificarErroMultiCTE(zorda::ui::TComponent*, const std::exception& e) {
  if (m_protocoloEmImportacao != 0) GravaLogErroMultiCTE(m_protocoloEmImportacao, textoDe(e));
}

QString TMultiCTeImportacao::VersaoXML(const QStringList& documento, const QString& especie) {
  // The kind is compared without regard to case, and whatever is not "NFE" is read as a CT-e.
  const TipoDocumento tipo =
      especie.toUpper() == QLatin1String("NFE") ? TipoDocumento::NFe : TipoDocumento::CTe;
  const DocumentoFornecedor lido =
      lerDocumentoFornecedor(documento.join(QLatin1Char('\n')).toUtf8(), tipo, especie.toUpper(),
                                        LimitesDocumentoFornecedor::configurados());
  return lido.xml.root().attribute(QStringLiteral("versao"));
}

void TMultiCTeImportacao::ImportaXmlMultiCTE(const QVariant& CodigoEmpresa, const QString& ChaveAcesso, const QString& nNF,
                                             const zorda::data::DataSet& linha) {
  Q_UNUSED(nNF);
  const qint64 protocolo = qint64(linha.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asFloat());
  // Closed before the parameter changes, so that the open below runs for this company and not on
  // the rows of the previous call.
  Q_ParametrosEDoc.close();
  Q_ParametrosEDoc.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa.toDouble());
  Q_ParametrosEDoc.open();

  zorda::data::Query arquivo(m_database);
  arquivo.sql().setText(sql::kXmlCTe);
  arquivo.paramByName(QStringLiteral("ID_ITEM_MULTICTE")).setAsFloat(linha.fieldByName(QStringLiteral("ID_ITEM_MULTICTE")).asFloat());
  arquivo.open();
  // Neither a missing XML nor a refused one is taken for an import: the text is raised, and "Resolve"
  // keeps it for the order.
  if (arquivo.isEmpty() || arquivo.field(0).isNull())
    throw EMultiCTe(QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + ChaveAcesso + QStringLiteral(" não encontrada!"));
  // The whole XML is one list entry, so the join in VersaoXML adds no line break and the version
  // is read from the same text that goes into doc.Xml.
  const QStringList documento{arquivo.field(0).asString()};

  DocumentoParaImportar doc;
  doc.Xml = documento.first().toUtf8();
  doc.Origem = ChaveAcesso;
  doc.Chave = ChaveAcesso;
  doc.CodigoEmpresa = CodigoEmpresa.toDouble();
  // A company without a settings row gives an empty state here instead of a read from an empty
  // query.
  doc.UfEmpresa = Q_ParametrosEDoc.isEmpty() ? QString() : Q_ParametrosEDoc.fieldByName(QStringLiteral("UF")).asString();
  doc.DataEmissao = linha.fieldValue(QStringLiteral("CTE_DATA_EMISSAO")).toDateTime().date();
  doc.DataEntrada = zorda::framework::RetornaDataServidor().date();

  // The first stage: the version, and the document read by a form of that generation, released once read.
  QString versao;
  // Failures of this stage get the access key added to their text; those of the import further
  // down pass through unchanged. The protocol is not set yet, so the exception hook writes nothing
  // while this stage runs.
  try {
    versao = VersaoXML(documento, QStringLiteral("CTE"));
    LeDocumentoXml(m_owner, doc, QStringLiteral("CTE"), geracao3(versao) ? 3 : 2);
  } catch (const std::exception& e) {
    throw EMultiCTe(QStringLiteral("Erro ao importar XML: ") + textoDe(e) + QStringLiteral(" - Chave de Acesso: ") + ChaveAcesso);
  }

  // The application's exception handler is the import's from the list's creation on (an exception an
  // unseen form hands to the application is kept for this order), the previous one back afterwards.
  m_protocoloEmImportacao = protocolo;
  // Resets the protocol on every way out, an exception included. It is declared before the import
  // call and therefore acts after that call has ended.
  struct Encerra {
    qint64& protocolo;
    ~Encerra() { protocolo = 0; }
  } encerra{m_protocoloEmImportacao};
  ExecutaImportacaoMultiCTe(
      [this](zorda::ui::TComponent* s, const std::exception& e) { NotificarErroMultiCTE(s, e); }, [&] {
        ComListaNotasEntrada(m_owner, [&] {
          // The same test on the same version chose the reading form above, so both stages use one
          // generation.
          if (geracao3(versao)) {
            ContaMultiCte conta;
            conta.Conta = Q_ParametroMultiCte.fieldByName(QStringLiteral("CONTA")).asFloat();
            conta.ObjetoCusto = Q_ParametroMultiCte.fieldByName(QStringLiteral("MULTICTE_OBJETO_CUSTO")).asFloat();
            conta.DescricaoConta = Q_ParametroMultiCte.fieldByName(QStringLiteral("DESCR_CONTA_CONTABIL_MC")).asString();
            conta.DescricaoObjetoCusto = Q_ParametroMultiCte.fieldByName(QStringLiteral("DESCR_OBJETO_CUSTO_MC")).asString();
            // m_corrida is set only while FaseDois runs; a direct call of this method takes the
            // other branch and imports outside a shared run.
            if (m_corrida)
              m_corrida->importa(doc, QStringLiteral("CTE"), id_categoria_MultiCTe, conta);
            else
              ImportaMultiCTe(m_owner, doc, id_categoria_MultiCTe, conta);
          } else {
            ImportaMultiCTeGeracao2(m_owner, doc, id_categoria_MultiCTe);
          }
        });
      });
}

// Two nested handlers keep one bad CT-e from stopping the others: the inner one covers the check
// and the import, the outer one the recording of the key and a failure to write the log.
void TMultiCTeImportacao::FaseDois(zorda::data::DataSet& notas, double codigoEmpresa) {
  zorda::data::Query remetente(m_database);
  remetente.sql().setText(sql::kRemetente);
  remetente.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
  remetente.open();
  // The company as the emitter, its CGC as registered: the inbound list's manifest page matches the
  // supplier's and the customer's CGC against it.
  const QString cnpj = remetente.fieldByName(QStringLiteral("CNPJ_CPF")).asString();
  const QString razao = remetente.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
  ImportacaoNaoAssistida corrida(m_owner);
  m_corrida = &corrida;
  // Destroyed before corrida, as the later of the two locals, so m_corrida never points at a run
  // that is already gone.
  struct Encerra {
    ImportacaoNaoAssistida*& corrida;
    ~Encerra() { corrida = nullptr; }
  } encerra{m_corrida};

  for (notas.first(); !notas.eof(); notas.next()) {
    const QString situacao = notas.fieldByName(QStringLiteral("SITUACAO")).asString();
    // A row goes on with SITUACAO "A" or "T" and CTE_SITUACAO "A". For example, "T" with "A" is
    // imported, while "A" with any other CTE_SITUACAO is passed over without a log entry.
    if ((situacao != QLatin1String("A") && situacao != QLatin1String("T")) ||
        notas.fieldByName(QStringLiteral("CTE_SITUACAO")).asString() != QLatin1String("A"))
      continue;
    const QString chave = notas.fieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).asString();
    const qint64 protocolo = qint64(notas.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asFloat());
    {
      // A failure of the count ends "Resolve" (its poll and refresh still run).
      zorda::data::Query conhecida(m_database);
      conhecida.sql().setText(sql::kChaveConhecida);
      conhecida.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
      conhecida.open();
      if (conhecida.field(0).asInteger() > 0) continue;
    }
    try {
      {
        // The key is recorded before the import is tried, and the handlers below only write log
        // texts.
        zorda::data::Query insere(m_database);
        insere.sql().setText(sql::kInsereChave);
        insere.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
        insere.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(notas.fieldValue(QStringLiteral("CODIGO_EMPRESA")));
        insere.paramByName(QStringLiteral("DHEMI")).setValue(notas.fieldValue(QStringLiteral("CTE_DATA_EMISSAO")));
        insere.paramByName(QStringLiteral("SERIE")).setAsString(notas.fieldByName(QStringLiteral("CTE_SERIE")).asString());
        insere.paramByName(QStringLiteral("NNF")).setAsString(notas.fieldByName(QStringLiteral("CTE_NUMERO")).asString());
        insere.paramByName(QStringLiteral("SITUACAO")).setAsString(notas.fieldByName(QStringLiteral("CTE_SITUACAO")).asString());
        insere.paramByName(QStringLiteral("VALOR_TOTAL")).setValue(notas.fieldValue(QStringLiteral("VALOR_TOTAL")));
        insere.paramByName(QStringLiteral("CNPJ_EMITENTE")).setAsString(cnpj);
        insere.paramByName(QStringLiteral("NOME_EMITENTE")).setAsString(razao);
        insere.execSql();
      }
      try {
        m_log(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."), kPreto);
        m_log(QStringLiteral(" "), kPreto);
        // Clears the text of an earlier attempt, so that a successful import does not leave an old
        // error on the order.
        GravaLogErroMultiCTE(protocolo, QString());
        const QString recusa =
            ConfereImportacaoMultiCTe(notas.fieldValue(QStringLiteral("CTE_DATA_EMISSAO")).toDateTime().date(), [&] {
              Q_ParametroMultiCte.close();
              Q_ParametroMultiCte.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
              Q_ParametroMultiCte.open();
              // Without a parameter row each value becomes 0, so the check judges zeros instead of
              // failing on a missing record.
              const auto numero = [this](const char* campo) {
                return Q_ParametroMultiCte.isEmpty() ? 0.0 : Q_ParametroMultiCte.fieldByName(QLatin1String(campo)).asFloat();
              };
              id_categoria_MultiCTe = numero("MULTICTE_CATEGORIA");
              return ParametrosImportacaoMultiCTe{id_categoria_MultiCTe, numero("MULTICTE_CONTA_CONTABIL"),
                                                           numero("MULTICTE_OBJETO_CUSTO"), numero("POSSUI_CENTRO_CUSTO") == 1};
            });
        // A refusal ends the whole phase, not just this row: its text goes to this order and the
        // remaining rows are not tried.
        if (!recusa.isEmpty()) {
          GravaLogErroMultiCTE(protocolo, recusa);
          return;
        }
        ImportaXmlMultiCTE(codigoEmpresa, chave, notas.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(), notas);
        m_log(QStringLiteral("Nota Fiscal de Entrada importada com sucesso."), kVerde);
        m_log(QStringLiteral(" "), kPreto);
      } catch (const std::exception& e) {
        // If this write fails too, the exception leaves for the outer handler and the red line is
        // not shown.
        GravaLogErroMultiCTE(protocolo, textoDe(e));
        m_log(QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada."), kVermelho);
        m_log(QStringLiteral(" "), kPreto);
      }
    } catch (const std::exception& e) {
      try {
        GravaLogErroMultiCTE(protocolo, textoDe(e));
      } catch (const std::exception&) {
        // The order's row cannot be written either: the next CT-e is tried.
      }
    }
  }
}

namespace {

// The screen's "Resolve" runs the phase on a run of its own, while this library is loaded.
struct Registro {
  // Runs when the library's static objects are built. The callback creates a temporary importer
  // for each call, so queries and category are not carried from one "Resolve" to the next.
  Registro() {
    transport::integrations::RegistraImportacaoCTeMultiCTe(
        [](zorda::ui::TComponent* owner, zorda::data::Connection* database, const transport::integrations::LogImportacaoMultiCTe& log,
           zorda::data::DataSet& notas, double codigoEmpresa) { TMultiCTeImportacao(owner, database, log).FaseDois(notas, codigoEmpresa); });
  }
  // Withdraws the callback at unload, so that the transport library does not keep a pointer into
  // code that is no longer there.
  ~Registro() { transport::integrations::RegistraImportacaoCTeMultiCTe(std::nullopt); }
} registro;

}  // namespace

}  // namespace zorda::purchasing::xmlimport
