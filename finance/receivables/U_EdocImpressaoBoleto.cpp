// The boleto generation form: the run over the boleto query, the nosso número, storing and loading
// the boleto PDFs.
#include "finance/receivables/U_EdocImpressaoBoleto.h"

#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_Faturamento_Faturar.h"
#include "edoc/U_eDoc.h"
#include "finance/receivables/U_EdocImpressaoBoleto_sql.h"
#include "finance/receivables/U_HomologacaoBoleto.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/globallib/Sistema.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zorda::receivables {

using zorda::framework::novaQuery;
using zorda::framework::RetornaConfig;
using zorda::framework::RetornaValor;
using zorda::ui::TApplication;
using zorda::ui::TComponent;
using zorda::ui::TMsgDlgBtn;
using zorda::ui::TMsgDlgType;

namespace {

zorda::data::Connection& baseDados() { return zorda::framework::DataModule_Library->Database1; }

QString texto(const zorda::data::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); }
double numero(const zorda::data::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); }
bool nulo(const zorda::data::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).isNull(); }

// A number as its text without decimals when it has none (codes, keys).
QString codigo(double v) { return QString::number(v, 'f', v == std::floor(v) ? 0 : 2); }

// The manager of e-documents is on screen with one of its tabs.
bool gerenciadorMostra(bool nfe, bool nfse) {
  zorda::edoc::TF_eDoc* e = zorda::edoc::F_eDoc.get();
  if (!e || !e->Visible()) return false;
  return (nfe && e->TabSheetNFe && e->TabSheetNFe->TabVisible()) || (nfse && e->TabSheetNFSe && e->TabSheetNFSe->TabVisible());
}

}  // namespace

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(TComponent* owner)
    : TFilter(owner, QStringLiteral("F_eDocImpressaoBoleto")),
      Q_Impressao_Boleto_Laser(&baseDados()),
      Q_Impressao_Boleto_Avulsa_Laser(&baseDados()),
      Q_Parametros(&baseDados()),
      Q_ParametrosFinanceiro(&baseDados()),
      Q_DadosCedente(&baseDados()),
      Q_AgenciaBoleto(&baseDados()),
      Q_Observacao_Banco(&baseDados()),
      Q_Duplicata(&baseDados()) {
  setCaption(QStringLiteral("Detalhe Nota Faturada"));
  Q_Impressao_Boleto_Laser.name = QStringLiteral("Q_Impressao_Boleto_Laser");
  Q_Impressao_Boleto_Laser.sql().setText(sql::boletoLaser());
  Q_Impressao_Boleto_Avulsa_Laser.name = QStringLiteral("Q_Impressao_Boleto_Avulsa_Laser");
  Q_Impressao_Boleto_Avulsa_Laser.sql().setText(sql::boletoAvulso());
  Q_Parametros.sql().setText(sql::parametros());
  Q_ParametrosFinanceiro.sql().setText(sql::parametrosFinanceiro());
  Q_DadosCedente.sql().setText(sql::dadosCedente());
  Q_AgenciaBoleto.sql().setText(sql::agenciaBoleto());
  Q_Observacao_Banco.sql().setText(sql::observacaoBanco());
  Q_Duplicata.sql().setText(sql::duplicata());
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() = default;

void TF_eDocImpressaoBoleto::FormCreate(TComponent*) {
  AvisoNotificacaoExibido = false;
  Empresa = 0;
  ID_SERASA_PEFIN_ITEM = 0;
  Imprimir = 1;
  Faturamento = 0;
  sql_boleto_laser = Q_Impressao_Boleto_Laser.sql().text();
  sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser.sql().text();
  auto q = novaQuery(sql::calculoFaturamento());
  q->open();
  Metodo_Faturamento = q->isEmpty() ? QString() : q->field(0).asString();
  Calculo_Mora = RetornaConfig(QStringLiteral("calculo_mora")).toString();
  Calculo_Multa = RetornaConfig(QStringLiteral("calculo_multa")).toString();
}

// A refusal ends the run. Inside the billing run it is raised, not shown: billing shows it once its
// transaction is rolled back, so that no write lock is held while the user reads it.
void TF_eDocImpressaoBoleto::falha(const QString& t) {
  if (ImpressaoBoletoPelaTelaTituloReceber || Faturamento == 1) throw zorda::ui::Error(t);
  zorda::ui::MessageDlg(t, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  zorda::ui::Abort();
}

QString TF_eDocImpressaoBoleto::tituloCorrente() const {
  const QString n = texto(Q_Impressao_Boleto_Laser, "NUMERO_TITULO").trimmed();
  return n.isEmpty() ? codigo(numero(Q_Impressao_Boleto_Laser, "SEQUENCIAL_TITULO_RECEBER")) : n;
}

// ---------------------------------------------------------------- GerenciarGeracaoBoleto

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel) {
  const QDate hoje = QDate::currentDate();
  if (Operacao == TOperacaoBoleto::opVisualizar && gerenciadorMostra(false, true))
    return GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, hoje, QString(), false, Enviar, SomenteLinhaDigitavel);
  if (Operacao == TOperacaoBoleto::opVisualizar)
    return GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, hoje, QString(), false, Enviar, SomenteLinhaDigitavel);
  return GerarBoleto(QStringLiteral("A"), QStringLiteral("N"), 0, hoje, QString(), false, Enviar, SomenteLinhaDigitavel);
}

// ---------------------------------------------------------------- GerarBoleto

void TF_eDocImpressaoBoleto::abreAgencia() {
  Q_AgenciaBoleto.close();
  Q_AgenciaBoleto.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
      .setValue(Q_Impressao_Boleto_Laser.fieldValue(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
  Q_AgenciaBoleto.paramByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))
      .setValue(Q_Impressao_Boleto_Laser.fieldValue(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")));
  Q_AgenciaBoleto.open();
}

// The current row's title, bank, correspondent and agency.
void TF_eDocImpressaoBoleto::selecionaTitulo() {
  const auto& q = Q_Impressao_Boleto_Laser;
  Seq_Titulo = numero(q, "SEQUENCIAL_TITULO_RECEBER");
  Codigo_Banco = numero(q, "CODIGO_BANCO");
  Banco_Correspondente = q.fieldValue(QStringLiteral("BANCO_CORRESPONDENTE"));
  conta_correspondente = q.fieldValue(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
  abreAgencia();
}

// The range warning of the account that numbers the title: the correspondent's when it has one.
void TF_eDocImpressaoBoleto::avisaFaixaNN() {
  const auto& q = Q_Impressao_Boleto_Laser;
  if (!Banco_Correspondente.isNull() && Banco_Correspondente.isValid()) {
    banco_NN = Banco_Correspondente.toDouble();
    sequencial_conta = numero(q, "SEQ_CONTA_CORRESPONDENTE");
  } else {
    banco_NN = Codigo_Banco;
    sequencial_conta = numero(q, "SEQ_CONTA_CORRENTE_DEFAULT");
  }
  zorda::billing::TF_Faturamento::AcabouFaixaNN(banco_NN, sequencial_conta);
}

// Everything a title to generate can be checked for before its nosso número is drawn.
void TF_eDocImpressaoBoleto::preVerifica(bool regerar) {
  auto& q = Q_Impressao_Boleto_Laser;
  bool regerarTitulo = regerar;
  for (q.first(); !q.eof(); q.next()) {
    if (!texto(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) regerarTitulo = false;
    const double titulo = numero(q, "SEQUENCIAL_TITULO_RECEBER");
    if (!regerarTitulo && ExisteBoletoGerado(titulo)) continue;
    if (numero(q, "UTILIZA_COBREBEMX") == 1)
      falha(QStringLiteral("A conta ") + texto(q, "CONTA_CORRENTE_DEFAULT") +
            QStringLiteral(" imprime boletos pelo componente COM (UTILIZA_COBREBEMX = 1), que não existe nesta versão."
                           " Nenhum boleto foi gerado."));
    selecionaTitulo();
    NumeroBoletoTitulo.clear();
    try {
      ComporBoleto(opcaoValor_, QString());
      gbBoleto.ValidaSemNossoNumero();
    } catch (const ErroBoleto& e) {
      falha(e.text());
    }
  }
  q.first();
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         const QDate& DataBase, const QString& Justificativa, bool regerar, bool Enviar,
                                         bool SomenteLinhaDigitavel) {
  bool result = true;
  QStringList boletos;
  bool imprimeFinal = false;
  VDivergenciaHomologacao = false;
  opcaoValor_ = OpcaoValor;

  // The titles checked for homologation in this run (a batch of the title list gathers its runs').
  if (ImpressaoBoletoPelaTelaTituloReceber && !ImpressaoEmLote) IniciaVerificacaoHomologacao();

  auto& q = Q_Impressao_Boleto_Laser;
  q.close();
  q.sql().setText(gerenciadorMostra(true, true) ? sql_boleto_avulso : sql_boleto_laser);
  zorda::framework::AtivaBlocoSQL(q, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
  if (Origem == QLatin1String("A")) {
    zorda::framework::AtivaBlocoSQL(q, {QStringLiteral("CRITERIO-01")}, true);
    q.sql().add(QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber "));
  } else {
    zorda::framework::AtivaBlocoSQL(q, {QStringLiteral("CRITERIO-00")}, true);
    q.sql().add(QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
  }
  q.paramByName(QStringLiteral("DATA_BASE")).setAsDate(DataBase);
  q.paramByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(OpcaoValor);
  q.open();

  if (q.isEmpty()) falha(QStringLiteral("Não há boletos a serem impressos!"));
  q.first();
  if (texto(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) {
    if (nulo(q, "CODIGO_BANCO"))
      falha(QStringLiteral("O título referente a nota ") + texto(q, "NOTA_SAIDA") +
            QStringLiteral(" não esta relacionado a nenhum banco!"));
    if (nulo(q, "CONTA_CORRENTE_DEFAULT"))
      falha(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
  }
  // The PDF merge is part of the printing layer: nothing to register here (RegistraDLLsPDF succeeds).
  if (!zorda::framework::DLLCarregavel(QStringLiteral("PDFSplitMerge.DLL")) ||
      !zorda::framework::DLLCarregavel(QStringLiteral("pdfkit.dll"))) {
    try {
      zorda::framework::RegistraDLLsPDF(false);
    } catch (...) {
      const QString t = QStringLiteral("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");
      if (ImpressaoBoletoPelaTelaTituloReceber) throw zorda::ui::Error(t);
      zorda::ui::MessageDlg(t, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    }
  }

  const double empresa = numero(q, "CODIGO_EMPRESA");
  Q_ParametrosFinanceiro.close();
  Q_ParametrosFinanceiro.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_ParametrosFinanceiro.open();
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
  Q_Parametros.open();
  Q_DadosCedente.close();
  Q_DadosCedente.paramByName(QStringLiteral("EMPRESA_LOCAL")).setAsFloat(numero(q, "EMPRESA_LOCAL"));
  Q_DadosCedente.open();

  // Nothing is drawn before every title to generate can be composed.
  preVerifica(regerar);

  const QString pasta = zorda::framework::PastaTemporariaPrivada();
  for (q.first(); !q.eof(); q.next()) {
    const double titulo = numero(q, "SEQUENCIAL_TITULO_RECEBER");
    if (texto(q, "SITUACAO_APROVACAO") != QLatin1String("A") && !SomenteLinhaDigitavel)
      falha(QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!"));

    bool envia = Enviar;
    bool lista = true;
    if (Origem == QLatin1String("A") && Enviar && numero(q, "NAO_EMITE_BOLETO_FATURAMENTO") == 1) {
      envia = false;
      lista = false;
    } else if (FEnviaBoletoApenasSeNaoExistir == 1) {
      lista = imprimeFinal = !ExisteBoletoGerado(titulo);
    } else {
      lista = imprimeFinal = true;
    }

    V_DadosAgenciaBoleto.clear();
    V_PostoAgencia.clear();
    V_ObservacaoBoleto.clear();
    if (!texto(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) regerar = false;

    QString arquivo;
    bool gerar = regerar;
    if (!regerar) {
      arquivo = carregarBoleto(titulo);
      if (Operacao == QLatin1String("N")) {
        if (arquivo.isEmpty()) {
          gerar = true;
        } else if (GerarNotificacaoEnvioBoleto(titulo, envia)) {
          result = true;
        } else {
          result = false;
          imprimeFinal = false;
          regerar = false;
        }
      } else if (arquivo.isEmpty()) {
        gerar = true;
      } else {
        result = true;
      }
    }

    if (gerar) {
      selecionaTitulo();
      NumeroBoletoTitulo = GerarNossoNumero();
      avisaFaixaNN();

      QStringList impressas;
      QString caminho;
      try {
        ComporBoleto(OpcaoValor, Origem);
        gbBoleto.Calcula();
        VDivergenciaHomologacao = false;
        if (ImpressaoBoletoPelaTelaTituloReceber) VerificaHomologacaoBoleto(this);
      } catch (const ErroBoleto& e) {
        falha(e.text());
      }
      // A homologated pair whose parameters changed: no boleto is produced nor stored.
      if (ImpressaoBoletoPelaTelaTituloReceber && ExisteDivergenciaHomologacao(titulo)) {
        VDivergenciaHomologacao = true;
        if (!ImpressaoEmLote) {
          TF_Rel_DivergenciaHomologacao* rel = zorda::ui::create<TF_Rel_DivergenciaHomologacao>(this);
          struct Libera {
            TF_Rel_DivergenciaHomologacao* f;
            ~Libera() { f->Free(); }
          } libera{rel};
          rel->Pr_ImprimeDivergenciaHomologacao();
        }
        throw zorda::ui::Error(QStringLiteral(
            "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!"));
      }
      try {
        caminho = gbBoleto.GerarPDF(QStringLiteral("X"), Origem, pasta, impressas);
      } catch (const ErroBoleto& e) {
        falha(e.text());
      }
      // Lines 1 to 8 for storage: the observation's sentences, else the printed lines.
      QStringList linhas;
      QString obs = observacaoSubstituida_.trimmed();
      if (!obs.isEmpty()) {
        obs.remove(u'\r');
        obs.remove(u'\n');
        for (int i = 0; i < 8; ++i) {
          const int ponto = obs.indexOf(u'.');
          if (ponto < 0) {
            linhas << QString();
            continue;
          }
          linhas << obs.left(ponto + 1).trimmed().left(70);
          obs.remove(0, ponto + 1);
        }
      } else {
        for (int i = 0; i < 8; ++i) linhas << (i < gbBoleto.Instrucoes.size() ? gbBoleto.Instrucoes.at(i).left(70) : QString());
      }
      if (!VDivergenciaHomologacao) {
        GravarBoletoGerado(caminho, Origem, impressas, gbBoleto.LocalPagamento.left(70), linhas,
                           gbBoleto.CodigoBarra.LinhaDigitavel, Justificativa, gbBoleto.ValorDocumento, titulo);
        result = true;
        if (Origem == QLatin1String("A")) {
          if (!GerarNotificacaoEnvioBoleto(titulo, envia)) {
            imprimeFinal = false;
            result = false;
          }
        } else {
          GerarNotificacaoEnvioBoleto(titulo, caminho, envia);
          result = true;
        }
      }
      arquivo = caminho;
    }
    if (lista && !arquivo.isEmpty()) boletos << arquivo;
  }

  if (imprimeFinal && Faturamento == 0) result = ImprimeBoletosGerados(boletos);
  return result;
}

// ---------------------------------------------------------------- the billed-invoice form's laser run

void TF_eDocImpressaoBoleto::PreparaBoletosNotas(const QString& criterio, double banco, const QDate& dataBase) {
  RegrasNotaFaturada = true;
  opcaoValor_ = 3;
  auto& q = Q_Impressao_Boleto_Laser;
  q.close();
  q.sql().setText(sql_boleto_laser);
  zorda::framework::AtivaBlocoSQL(q, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
  q.sql().add(QStringLiteral(" WHERE ") + criterio);
  q.sql().add(QStringLiteral(" AND t.codigo_banco = DECODE(:BANCO, 0, t.codigo_banco, :BANCO) "));
  q.sql().add(QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber "));
  q.paramByName(QStringLiteral("BANCO")).setAsFloat(banco);
  if (dataBase.isValid())
    q.paramByName(QStringLiteral("DATA_BASE")).setAsDate(dataBase);
  else
    q.paramByName(QStringLiteral("DATA_BASE")).clear();
  q.paramByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(opcaoValor_);
  q.open();
}

// The per-title queries of the current row: its accounts, its company's parameters, its payee.
void TF_eDocImpressaoBoleto::preparaTituloNota() {
  auto& q = Q_Impressao_Boleto_Laser;
  selecionaTitulo();
  const double empresa = numero(q, "CODIGO_EMPRESA");
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
  Q_Parametros.open();
  Q_ParametrosFinanceiro.close();
  Q_ParametrosFinanceiro.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_ParametrosFinanceiro.open();
  Q_DadosCedente.close();
  Q_DadosCedente.paramByName(QStringLiteral("EMPRESA_LOCAL")).setAsFloat(numero(q, "EMPRESA_LOCAL"));
  Q_DadosCedente.open();
}

void TF_eDocImpressaoBoleto::ImprimeBoletosNotas(const QString& impressora) {
  auto& q = Q_Impressao_Boleto_Laser;
  // Nothing is drawn before every title can be composed.
  for (q.first(); !q.eof(); q.next()) {
    if (numero(q, "UTILIZA_COBREBEMX") == 1)
      falha(QStringLiteral("A conta ") + texto(q, "CONTA_CORRENTE_DEFAULT") +
            QStringLiteral(" imprime boletos pelo componente COM (UTILIZA_COBREBEMX = 1), que não existe nesta versão."
                           " Nenhum boleto foi gerado."));
    preparaTituloNota();
    NumeroBoletoTitulo.clear();
    try {
      ComporBoleto(opcaoValor_, QStringLiteral("L"));
      gbBoleto.ValidaSemNossoNumero();
    } catch (const ErroBoleto& e) {
      falha(e.text());
    }
  }
  for (q.first(); !q.eof(); q.next()) {
    preparaTituloNota();
    // The number is committed before its slip prints: a run that stops later keeps the numbers drawn.
    NumeroBoletoTitulo = GerarNossoNumero();
    avisaFaixaNN();
    try {
      ComporBoleto(opcaoValor_, QStringLiteral("L"));
      gbBoleto.Calcula();
    } catch (const ErroBoleto& e) {
      falha(e.text());
    }
    gbBoleto.Imprimir(impressora);
  }
}

// ---------------------------------------------------------------- nosso número, stored boletos

QString TF_eDocImpressaoBoleto::GerarNossoNumero() {
  auto& db = baseDados();
  if (!db.inTransaction()) db.startTransaction();
  try {
    auto b = novaQuery(sql::geraNossoNumero());
    b->paramByName(QStringLiteral("p_sequencial_titulo_receber")).setAsFloat(numero(Q_Impressao_Boleto_Laser, "SEQUENCIAL_TITULO_RECEBER"));
    b->execSql();
    if (db.inTransaction()) db.commit();
  } catch (...) {
    if (db.inTransaction()) db.rollback();
    throw;
  }
  const QVariant v = RetornaValor(QStringLiteral("ZORDA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                                  QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
                                  QString(), codigo(numero(Q_Impressao_Boleto_Laser, "SEQUENCIAL_TITULO_RECEBER")));
  return v.isNull() ? QString() : v.toString();
}

bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(double SequencialTitulo) {
  auto q = novaQuery(sql::existeBoletoGerado());
  q->paramByName(QStringLiteral("SEQ_BOLETO")).setAsFloat(SequencialTitulo);
  q->open();
  return !q->isEmpty();
}

QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
  try {
    auto q = novaQuery(sql::carregarBoleto());
    q->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(SequencialTitulo);
    q->open();
    if (q->isEmpty()) return QString();
    q->first();
    // Only a file name goes into the folder: a stored name is cut to its last part.
    QString nome = QFileInfo(q->fieldByName(QStringLiteral("NOME_ARQUIVO")).asString().trimmed().replace(u'\\', u'/')).fileName();
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
      nome = QStringLiteral("Tit") + codigo(SequencialTitulo) +
             QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf");
    const QString caminho = QDir(zorda::framework::PastaTemporariaPrivada()).filePath(nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    f.write(q->fieldByName(QStringLiteral("BOLETO_IMPRESSO")).asBytes());
    f.close();
    return caminho;
  } catch (...) {
    return QString();
  }
}

void TF_eDocImpressaoBoleto::GravarBoletoGerado(const QString& caminho, const QString& Origem, const QStringList& linhasImpressas,
                                                const QString& localPagamento, const QStringList& linhasInstrucao,
                                                const QString& linhaDigitavel, const QString& Justificativa, double valor,
                                                double titulo) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) throw zorda::ui::Error(QStringLiteral("Não foi possível ler o boleto gerado ") + caminho);
  const QByteArray pdf = f.readAll();
  const QString nome = QFileInfo(caminho).fileName();
  auto linha = [&](int i) { return i < linhasInstrucao.size() ? linhasInstrucao.at(i) : QString(); };
  if (ID_SERASA_PEFIN_ITEM != 0) {
    auto u = novaQuery(sql::atualizaSerasaPefinItem());
    u->paramByName(QStringLiteral("BOLETO_IMPRESSO")).setAsBlob(pdf);
    u->paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(nome);
    u->paramByName(QStringLiteral("LINHA_DIGITAVEL")).setAsString(linhaDigitavel);
    for (int i = 0; i < 8; ++i) u->paramByName(QStringLiteral("LINHA_INSTRUCAO_%1").arg(i + 1)).setAsString(linha(i));
    u->paramByName(QStringLiteral("LOCAL_PAGAMENTO")).setAsString(localPagamento);
    u->paramByName(QStringLiteral("ID_SERASA_PEFIN_ITEM")).setAsFloat(ID_SERASA_PEFIN_ITEM);
    u->execSql();
    return;
  }
  auto ins = novaQuery(sql::insereBoleto());
  ins->paramByName(QStringLiteral("ID_TITULO_RECEBER_BOLETO"))
      .setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_RECEBER_BOLETO")));
  ins->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(titulo);
  ins->paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(nome);
  ins->paramByName(QStringLiteral("BOLETO_IMPRESSO")).setAsBlob(pdf);
  ins->paramByName(QStringLiteral("ORIGEM")).setAsString(Origem);
  ins->paramByName(QStringLiteral("VALOR_BOLETO")).setAsFloat(valor);
  for (int i = 0; i < 8; ++i) ins->paramByName(QStringLiteral("LINHA_INSTRUCAO_%1").arg(i + 1)).setAsString(linha(i));
  ins->paramByName(QStringLiteral("MENSAGEM_COMPLETA")).setAsString(linhasImpressas.join(u'\n'));
  ins->paramByName(QStringLiteral("JUSTIFICATIVA")).setAsString(Justificativa);
  ins->execSql();
  auto up = novaQuery(sql::atualizaLinhaDigitavelTitulo());
  up->paramByName(QStringLiteral("LINHA_DIGITAVEL")).setAsString(linhaDigitavel);
  up->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(titulo);
  up->execSql();
}

// ---------------------------------------------------------------- billing

void InstalaGeracaoBoletosFaturamento(TApplication* app) {
  zorda::billing::setGeracaoBoletosFaturamento(app, [](double empresa, bool somenteLinhaDigitavel) {
    TF_eDocImpressaoBoleto* f = zorda::ui::create<TF_eDocImpressaoBoleto>(TApplication::current());
    struct Libera {
      TF_eDocImpressaoBoleto* f;
      ~Libera() { f->Free(); }
    } libera{f};
    f->Faturamento = 1;
    f->Empresa = empresa;
    f->GerenciarGeracaoBoleto(TOperacaoBoleto::opVisualizar, false, somenteLinhaDigitavel);
  });
}

void RemoveGeracaoBoletosFaturamento(TApplication* app) { zorda::billing::setGeracaoBoletosFaturamento(app, {}); }

}  // namespace zorda::receivables
