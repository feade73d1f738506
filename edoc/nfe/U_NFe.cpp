#include "edoc/nfe/U_NFe.h"

#include "framework/DataModule_Library.h"
#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/net/charset.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/ui/messages.h"
#include "edoc/nfe/U_NFe_Msg.h"
#include "edoc/nfe/U_NFe_Registros.h"
#include "edoc/nfe/U_NFe_Relatorio.h"
#include "edoc/nfe/U_NFe_sql.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>

namespace zorda::printing::nfe {

LibraryGlobal<TF_NFe> F_NFe;

namespace {
constexpr QChar CR = u'\r';

// The statements of one kind; a kind without them is refused before anything is selected.
struct Instrucoes {
  const char* selecao;
  const char* cabecalho;
  const char* item;
  const char* referenciadas;  // nullptr: the kind refers to no invoice
  const char* titulo;         // nullptr: the kind has no billing records
  bool entrada;               // logged in ARQUIVO_TEXTO_NFE_ENTRADA
};

const Instrucoes* instrucoes(const QString& tpnf) {
  static const Instrucoes faturamento{sql::kSelecaoFaturamento, sql::kCabecalhoFaturamento, sql::kItemFaturamento, nullptr,
                                      sql::kTituloFaturamento, false};
  // A standalone invoice is named, billed and titled as a billed one.
  static const Instrucoes avulsa{sql::kSelecaoFaturamento, sql::kCabecalhoAvulsa, sql::kItemAvulsa, sql::kReferenciadasAvulsa,
                                 sql::kTituloFaturamento, false};
  if (tpnf == u"F")
    return &faturamento;
  if (tpnf == u"A")
    return &avulsa;
  static const Instrucoes entradaSuprimento{sql::kSelecaoEntrada, sql::kCabecalhoEntradaSuprimento, sql::kItemEntradaSuprimento, nullptr,
                                            nullptr, true};
  if (tpnf == u"ES")
    return &entradaSuprimento;
  static const Instrucoes devolucaoSaida{sql::kSelecaoDevolucaoSaida, sql::kCabecalhoDevolucaoSaida, sql::kItemDevolucaoSaida,
                                         sql::kReferenciadasDevSaida, nullptr, true};
  if (tpnf == u"DS")
    return &devolucaoSaida;
  static const Instrucoes devolucaoEntrada{sql::kSelecaoDevolucaoEntrada, sql::kCabecalhoDevolucaoEntrada, sql::kItemDevolucaoEntrada,
                                           sql::kReferenciadasDevEntrada, nullptr, false};
  if (tpnf == u"DE")
    return &devolucaoEntrada;
  static const Instrucoes faturamentoEntrada{sql::kSelecaoEntrada, sql::kCabecalhoFaturamentoEntrada, sql::kItemFaturamentoEntrada,
                                             nullptr, nullptr, true};
  if (tpnf == u"FE")
    return &faturamentoEntrada;
  static const Instrucoes cooperados{sql::kSelecaoEntrada, sql::kCabecalhoCooperados, sql::kItemCooperados, nullptr, nullptr, true};
  if (tpnf == u"EC")
    return &cooperados;
  return nullptr;
}

QString semCaracteresProibidos(QString s) {
  for (QChar c : {u'\\', u'/', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
    s.remove(c);
  return s;
}

QString numeroTexto(double n) { return QString::number(static_cast<qint64>(n)); }

int inteiro(const zorda::data::Query& q, const char* coluna) {
  const zorda::data::Field& f = q.fieldByName(QLatin1String(coluna));
  return f.isNull() ? 0 : f.asInteger();
}
}  // namespace

QString textoProdutora(const QString& cnpj, const QString& razaoSocial, const QString& sif) {
  if (sif.trimmed().isEmpty())
    return QString();
  const QStringList lista = zorda::framework::LibrarySettings::layoutSetting(QStringLiteral("nfe_produtoras")).split(u',', Qt::SkipEmptyParts);
  for (const QString& item : lista) {
    if (item.trimmed() != cnpj)
      continue;
    QString nome = zorda::framework::LibrarySettings::layoutSetting(QStringLiteral("nfe_produtora_") + cnpj).trimmed();
    if (nome.isEmpty())
      nome = razaoSocial;
    return QStringLiteral("MERCADORIA PRODUZIDA POR ") + nome + QStringLiteral(" SIF ") + sif.trimmed() + QStringLiteral(". ");
  }
  return QString();
}

TGauge::TGauge(TComponent* owner, QWidget* parent, const QString& name) : TWidgetControl<QProgressBar>(owner, parent, name) {
  setTextVisible(false);
  QPalette p = palette();
  p.setColor(QPalette::Highlight, Qt::blue);
  setPalette(p);
}

TF_NFe::TF_NFe(TComponent* owner) : TForm(owner, QStringLiteral("F_NFe")) {
  setCaption(QStringLiteral(" Nota Fiscal Eletrônica"));
  setPosition(TPosition::poScreenCenter);
  setBorderStyle(TBorderStyle::bsSingle);
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(263, 114);
  lblBuscandoNFs = new TLabel(this, this, QStringLiteral("lblBuscandoNFs"), QStringLiteral("Buscando dados das Notas Fiscais"));
  lblMontandoNFe = new TLabel(this, this, QStringLiteral("lblMontandoNFe"), QStringLiteral("Montando estrutura do arquivo NFe"));
  lblGravandoNFe = new TLabel(this, this, QStringLiteral("lblGravandoNFe"), QStringLiteral("Gravando arquivo NFe"));
  lblBuscandoNFs->setGeometry(8, 8, 247, 16);
  lblMontandoNFe->setGeometry(8, 28, 247, 16);
  lblGravandoNFe->setGeometry(8, 48, 247, 16);
  for (TLabel* l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe})
    l->setVisible(false);
  GaugeProgressao = new TGauge(this, this, QStringLiteral("GaugeProgressao"));
  GaugeProgressao->setGeometry(8, 76, 247, 22);
  zorda::data::Connection* db = &zorda::framework::DataModule_Library->Database1;
  for (zorda::data::Query* q : {&Q_NF, &Q_NFItem, &Q_NF_Referenciadas, &Q_Titulo, &Q_infCpl, &Q_TotalNFP, &Q_NPR, &Q_Relatorio, &Q_RelatorioItens, &Q_RelatorioFatura})
    q->setConnection(db);
  Q_infCpl.sql().setText(QString::fromUtf8(sql::kInfCpl));
  Q_TotalNFP.sql().setText(QString::fromUtf8(sql::kTotalNFP));
  Q_NPR.sql().setText(QString::fromUtf8(sql::kNPR));
  Q_Relatorio.sql().setText(QString::fromUtf8(sql::kRelatorio));
  Q_RelatorioItens.sql().setText(QString::fromUtf8(sql::kRelatorioItens));
  Q_RelatorioFatura.sql().setText(QString::fromUtf8(sql::kRelatorioFatura));
}

void TF_NFe::fase(TLabel* label, bool ativa) {
  QFont f = label->font();
  f.setBold(ativa);
  label->setFont(f);
  if (ativa)
    label->setVisible(true);
}

void TF_NFe::abre(zorda::data::Query& q, const char* prefixo) {
  try {
    q.close();
    q.open();
  } catch (const std::exception& e) {
    throw zorda::ui::Error(QString::fromUtf8(prefixo) + CR + zorda::ui::exceptionText(e));
  }
}

QString TF_NFe::textoNota(const QString& tpnf, const QString& nNF, QString adicional) {
  EscritorNFe escritor(tpnf);
  escritor.identificacao(Q_NF, nNF);
  if (instrucoes(tpnf)->referenciadas) {
    // The invoices this one refers to, right after B; their text joins the additional text.
    Q_NF_Referenciadas.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(Q_NF.fieldByName(QStringLiteral("SEQUENCIAL_NOTA")).value());
    abre(Q_NF_Referenciadas, " - Erro ao selecionar os dados da(s) nota(s) referenciada(s): ");
    QString referencias;
    Q_NF_Referenciadas.first();
    if (!Q_NF_Referenciadas.eof()) {
      const QString tipo = campo(Q_NF_Referenciadas, "TIPO");
      if (tpnf == u"DS")
        referencias = QStringLiteral("Entrada devolução referente a:");
      else if (tpnf == u"A" && tipo == u"D")
        referencias = QStringLiteral("Saída devolução referente a:");
      else if (tipo == u"C")
        referencias = QStringLiteral("Nota Complementar referente a:");
    }
    for (; !Q_NF_Referenciadas.eof(); Q_NF_Referenciadas.next()) {
      escritor.referenciada(Q_NF_Referenciadas);
      if (tpnf == u"DS" || tpnf == u"A")
        referencias += campo(Q_NF_Referenciadas, "OBSERVACAO");
    }
    adicional = (adicional.trimmed() + u' ' + referencias.trimmed()).trimmed().left(4344);
  }
  escritor.partes(Q_NF);
  abre(Q_NFItem, " - Erro ao selecionar os dados do(s) item(ns) da nota: ");
  int nItem = 0;
  for (Q_NFItem.first(); !Q_NFItem.eof(); Q_NFItem.next())
    escritor.item(++nItem, Q_NFItem, nNF);
  escritor.totaisETransporte(Q_NF);
  if (tpnf == u"F" || tpnf == u"A") {
    Q_Titulo.paramByName(QStringLiteral("NFAT")).setAsString(nNF);
    abre(Q_Titulo, " - Erro ao selecionar as informações do(s) título(s): ");
    escritor.cobranca(Q_Titulo);
  }
  QString infCpl = campo(Q_NF, "INFCPL");
  if (tpnf == u"F")
    infCpl = textoProdutora(campo(Q_NF, "CNPJ_PRODUTORA"), campo(Q_NF, "NOME_PRODUTORA"), campo(Q_NF, "SIF")) + infCpl;
  escritor.adicionais(campo(Q_NF, "INFADFISCO"), infCpl + adicional);
  return escritor.texto();
}

void TF_NFe::gravaLog(const QString& tpnf, const QVariant& chave, const QString& texto) {
  const bool entrada = instrucoes(tpnf)->entrada;
  const QString tabela = entrada ? QStringLiteral("ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA") : QStringLiteral("ZORDA_MAT.ARQUIVO_TEXTO_NFE");
  const QString coluna = entrada ? QStringLiteral("SEQUENCIAL_NOTA_ENTRADA") : QStringLiteral("SEQUENCIAL_NOTA_SAIDA");
  // The invoice's row updated, else inserted: one statement when it exists; one block per run.
  if (!logQuery_ || logEntrada_ != entrada) {
    logEntrada_ = entrada;
    logQuery_ = zorda::framework::novaQuery(
      QStringLiteral("BEGIN"
                     " UPDATE %1 SET NFE = :NFE, DATA_CRIACAO = SYSDATE, USUARIO_CRIACAO = USER WHERE %2 = :CHAVE;"
                     " IF SQL%ROWCOUNT = 0 THEN"
                     "  INSERT INTO %1 (%2, NFE, DATA_CRIACAO, USUARIO_CRIACAO) VALUES (:CHAVE, :NFE, SYSDATE, USER);"
                     " END IF; END;")
          .arg(tabela, coluna));
  }
  zorda::data::Query* q = logQuery_.get();
  q->paramByName(QStringLiteral("CHAVE")).setValue(chave);
  q->paramByName(QStringLiteral("NFE")).setAsString(QStringLiteral("NOTA FISCAL|1|") + CR + texto);
  try {
    q->execSql();
  } catch (const std::exception& e) {
    throw zorda::ui::Error(QStringLiteral(" - Erro ao registro de log: ") + CR + zorda::ui::exceptionText(e));
  }
}

void TF_NFe::gravaArquivo(const QString& pasta, const QString& nome, const QString& conteudo) {
  QFile arquivo(QDir(pasta).filePath(nome));
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw zorda::ui::Error(arquivo.errorString());
  const QByteArray bytes = zorda::net::encodeText(conteudo, zorda::net::Charset::Windows1252);
  const bool escrito = arquivo.write(bytes) == bytes.size() && arquivo.flush();
  arquivo.close();
  if (!escrito || arquivo.error() != QFileDevice::NoError)
    throw zorda::ui::Error(QStringLiteral(" - Erro ao salvar o arquivo: ") + nome + CR + QStringLiteral("Verifique se o caminho ") + pasta +
                           QStringLiteral(" está acessível.") + CR + arquivo.errorString());
}

void TF_NFe::gerarNFe(TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor) {
  const Instrucoes* k = instrucoes(tpnf);
  if (!k)
    throw zorda::ui::Error(QStringLiteral("O arquivo NF-e do tipo de nota \"") + tpnf + QStringLiteral("\" não está disponível nesta versão."));
  count = std::clamp(count, 0, 200);
  arquivoGerado.clear();

  // 1.
  GaugeProgressao->setMaximum(std::max(count, 1));
  GaugeProgressao->setValue(0);
  lblBuscandoNFs->setCaption(count <= 1 ? QStringLiteral("Buscando dados da Nota Fiscal") : QStringLiteral("Buscando dados das Notas Fiscais"));
  for (TLabel* l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe})
    l->setVisible(false);

  // 2. The run parameters of the current company.
  auto parametros = zorda::framework::novaQuery(
      QStringLiteral("SELECT PASTA_DESTINO_NFE, IDENTIFICACAO_AMBIENTE_NFE, TRIM(IP_NFE) IP_NFE, TRIM(TO_CHAR(PORTA_NFE)) PORTA_NFE,"
                     " TIPO_EMISSOR, IMPRIME_DANFE_CONFERENCIA FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(zorda::framework::RetornaEmpresa());
  parametros->open();
  const QString pasta = campo(*parametros, "PASTA_DESTINO_NFE");
  const int ambiente = inteiro(*parametros, "IDENTIFICACAO_AMBIENTE_NFE");
  const QString ip = campo(*parametros, "IP_NFE");
  const QString porta = campo(*parametros, "PORTA_NFE");
  const int tipoEmissor = inteiro(*parametros, "TIPO_EMISSOR");
  const int imprimeConferencia = inteiro(*parametros, "IMPRIME_DANFE_CONFERENCIA");

  // 3. The selection matrix: the selected keys that name an invoice.
  TMnota selecao{};
  int linhasSelecao = 0;
  zorda::framework::LimpaClausulaIn(1);
  auto qSelecao = zorda::framework::novaQuery(QString::fromUtf8(k->selecao));
  for (int i = 1; i <= count; ++i) {
    zorda::framework::InsereClausulaIn(1, nronf[i]);
    qSelecao->close();
    qSelecao->paramByName(QStringLiteral("CHAVE")).setAsInteger(nronf[i]);
    qSelecao->open();
    if (!qSelecao->isEmpty()) {
      ++linhasSelecao;
      selecao[linhasSelecao] = {QString(), QString::number(nronf[i]), campo(*qSelecao, "NOTA"), campo(*qSelecao, "SERIE"),
                                campo(*qSelecao, "DESTINATARIO")};
    }
  }

  // 4. and 5.
  Q_NF.close();
  Q_NF.sql().setText(QString::fromUtf8(k->cabecalho));
  Q_NFItem.sql().setText(QString::fromUtf8(k->item));
  if (k->referenciadas)
    Q_NF_Referenciadas.sql().setText(QString::fromUtf8(k->referenciadas));
  if (k->titulo)
    Q_Titulo.sql().setText(QString::fromUtf8(k->titulo));
  fase(lblBuscandoNFs, true);
  QApplication::processEvents();
  abre(Q_NF, " - Erro ao selecionar os dados da(s) nota(s): ");

  QList<int> processadas;
  if (!Q_NF.isEmpty()) {
    // 6.
    if (funcaoEmissor == 1) {
      if (TF_NFe* f = F_NFe.get())
        f->Show();
      fase(lblBuscandoNFs, false);
      fase(lblMontandoNFe, true);
    }
    double minimo = 999999999, maximo = 0;
    zorda::framework::LimpaClausulaIn(2);
    QString corpo;
    QString romaneio;
    if (tipoEmissor == 1) {
      // 7. Only the conference report's documents.
      for (Q_NF.first(); !Q_NF.eof(); Q_NF.next())
        if (!Q_NF.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).isNull())
          zorda::framework::InsereClausulaIn(2, Q_NF.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    } else {
      // 8.
      for (Q_NF.first(); !Q_NF.eof(); Q_NF.next()) {
        if (!Q_NF.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).isNull())
          zorda::framework::InsereClausulaIn(2, Q_NF.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
        GaugeProgressao->AddProgress(1);
        const QVariant chave = Q_NF.fieldByName(QStringLiteral("SEQUENCIAL_NOTA")).value();
        processadas << chave.toInt();
        // 8.2 The additional observation lines.
        QString adicional;
        Q_infCpl.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(chave);
        Q_infCpl.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Q_NF.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        Q_infCpl.paramByName(QStringLiteral("TPNF")).setAsString(tpnf);
        abre(Q_infCpl, " - Erro ao selecionar as informações adicionais da nota: ");
        for (Q_infCpl.first(); !Q_infCpl.eof(); Q_infCpl.next())
          adicional += campo(Q_infCpl, "OBSERVACAO") + u' ';
        if (tpnf == u"FE") {
          // The producer invoices' total and the unfolding of the settlement's promissory notes.
          Q_TotalNFP.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(Q_NF.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).value());
          Q_TotalNFP.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(Q_NF.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).value());
          Q_TotalNFP.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(chave);
          abre(Q_TotalNFP, " - Erro ao selecionar as informações adicionais da nota: ");
          adicional += campo(Q_TotalNFP, "NFP_VALOR_TOTAL");
          Q_NPR.paramByName(QStringLiteral("ID_ACERTO")).setValue(Q_NF.fieldByName(QStringLiteral("ID_ACERTO")).value());
          abre(Q_NPR, " - Erro ao selecionar as informações adicionais da nota: ");
          Q_NPR.first();
          if (!Q_NPR.eof())
            adicional += QStringLiteral(" Desdobramento da(s) NPR(s).:");
          for (; !Q_NPR.eof(); Q_NPR.next())
            adicional += campo(Q_NPR, "NPR");
        }
        adicional = adicional.left(4344);
        // 8.3 The number.
        double numero = Q_NF.fieldByName(QStringLiteral("NNF")).asFloat();
        if (tpnf == u"F" && nfini > -1 && ambiente == 2) {
          numero = nfini;
          nfini += 1;
        }
        // 8.4
        if (tipoEmissor == 2) {
          minimo = std::min(minimo, numero);
          maximo = std::max(maximo, numero);
          Q_NFItem.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(chave);
          if (k->titulo)
            Q_Titulo.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(chave);
          const QString texto = zorda::rotinas::RetiraAcentos(textoNota(tpnf, numeroTexto(numero), adicional));
          gravaLog(tpnf, chave, texto);
          corpo += texto;
        }
        if (tpnf == u"F")
          romaneio = campo(Q_NF, "SEQUENCIAL_ROMANEIO");
      }
    }
    // 9. The file.
    fase(lblMontandoNFe, false);
    fase(lblGravandoNFe, true);
    QApplication::processEvents();
    if (tipoEmissor == 2) {
      const QString tag = tpnf == u"F" ? QStringLiteral("(Romaneio_") + romaneio + u')' : QString();
      const QString nome = QStringLiteral("NFe_") + numeroTexto(minimo) + u'-' + numeroTexto(maximo) + u'_' +
                           semCaracteresProibidos(zorda::framework::RetornaUsuario()) + u'_' +
                           zorda::framework::RetornaDataServidor().toString(QStringLiteral("ddMMyyyyHHmmss")) +
                           semCaracteresProibidos(tag) + QStringLiteral(".txt");
      gravaArquivo(pasta, nome, QStringLiteral("NOTA FISCAL|") + QString::number(processadas.size()) + u'|' + CR + corpo);
      arquivoGerado = QDir(pasta).filePath(nome);
      MessageDlg(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!") + CR + QStringLiteral("Salvo em: ") + pasta,
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    }
    fase(lblGravandoNFe, false);
  }

  // 10. The selected invoices nothing was produced for.
  if (tipoEmissor == 2) {
    QSet<QString> feitas;
    for (int p : processadas)
      feitas.insert(QString::number(p));
    TMnota mensagens{};
    int linhas = 0;
    for (int i = 1; i <= linhasSelecao; ++i)
      if (!feitas.contains(selecao[i][1]))
        mensagens[++linhas] = {QString(), selecao[i][1], QStringLiteral("Nota: ") + selecao[i][2], QStringLiteral("Série: ") + selecao[i][3],
                               QStringLiteral("Destinatário: ") + selecao[i][4]};
    if (linhas > 0) {
      auto* msg = zorda::ui::create<TF_NFe_Msg>(TApplication::current());
      try {
        msg->preencher_grid(mensagens, static_cast<qint16>(linhas));
        msg->ShowModal();
      } catch (...) {
        msg->Free();
        throw;
      }
      msg->Free();
    }
  }

  // 11.
  if (TF_NFe* f = F_NFe.get())
    f->Close();

  // 12. and 13.
  if (funcaoEmissor == 1 && imprimeConferencia == 1) {
    executaRelatorio();
    if (tipoEmissor == 1 && Q_Relatorio.isActive() && !Q_Relatorio.isEmpty() &&
        MessageDlg(QStringLiteral("NF-e(s) gerada(s) com sucesso!") + CR + QStringLiteral("Deseja transmití-la(s)?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes)
      perguntaTransmissao(ip, porta);
  }

  // 14.
  zorda::framework::LimpaClausulaIn(2);
}

void TF_NFe::perguntaTransmissao(const QString& ip, const QString& porta) {
  // The emitter's address from a host name or address and a port; anything else is refused.
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(ip, QUrl::StrictMode);
  if (ip.isEmpty() || !url.isValid() || url.host().isEmpty() || ip.contains(u'/') || ip.contains(u'@'))
    throw zorda::ui::Error(QStringLiteral("Parâmetro IP_NFE inválido para o emissor de NF-e: \"") + ip + u'"');
  bool ok = false;
  const int numero = porta.toInt(&ok);
  if (!ok || numero < 1 || numero > 65535)
    throw zorda::ui::Error(QStringLiteral("Parâmetro PORTA_NFE inválido para o emissor de NF-e: \"") + porta + u'"');
  url.setPort(numero);
  url.setPath(QStringLiteral("/zorda-nfe/"));
  zorda::printing::DesktopLauncher::instance().open(url.toString());
}

zorda::printing::Report& TF_NFe::relatorio() {
  if (!Relatorio)
    Relatorio = montaRelatorio(*this);
  return *Relatorio;
}

void TF_NFe::executaRelatorio() {
  zorda::printing::Report& r = relatorio();
  // The company logo goes into the header's image once, before the first preview; a failure
  // leaves the area empty.
  if (!logoCarregado_) {
    logoCarregado_ = true;
    if (zorda::printing::ReportItem* logo = r.pageHeader.item(QStringLiteral("ppImageLogo"))) {
      try {
        logo->image = zorda::framework::CarregaLogotipo();
      } catch (const std::exception&) {
      }
    }
  }
  r.preview();
}

}  // namespace zorda::printing::nfe
