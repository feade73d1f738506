#include "printing/forms/U_Nota_Faturada_Detalhe_Impressao.h"

#include "billing/invoices/U_nota_faturada.h"
#include "finance/receivables/U_EdocImpressaoBoleto.h"
#include "framework/globallib/HomologacaoBoleto.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "platform/data/field.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "printing/forms/U_Nota_Faturada_Detalhe_Impressao_sql.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <set>

namespace zorda::layouts::boleto {

namespace sql = sql_detalhe;
using framework::PrintFamily;

namespace {

const QString kSemSelecao = QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!");
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

bool frigorifico(const QString& ramo) { return ramo == u"FRIG" || ramo == u"SOAP"; }

QString inteiro(double v) { return QString::number(qint64(v)); }

}  // namespace

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(TComponent* owner)
    : TFilter(owner, QStringLiteral("F_Nota_Faturada_Detalhe_Impressao")) {
  setCaption(QStringLiteral("Detalhe Nota Faturada"));
  B_OK->setVisible(false);
  B_OK->setEnabled(false);
  B_Cancela->setVisible(false);
  B_Cancela->setEnabled(false);
  b_imprime = new TSpeedButton(this, ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprimir"));
  B_ImpressaoLaser = new TSpeedButton(this, ToolBar1, QStringLiteral("B_ImpressaoLaser"), QStringLiteral("Impressão a &Laser"));
  b_Sair = new TSpeedButton(this, ToolBar1, QStringLiteral("b_Sair"), QStringLiteral("&Sair"));
  for (TSpeedButton* b : {b_imprime, B_ImpressaoLaser, b_Sair})
    ToolBar1->addControl(b);
  B_ImpressaoLaser->setVisible(false);

  auto* coluna = new QVBoxLayout(ClientArea);
  auto* campos = new QGridLayout();
  coluna->addLayout(campos);
  CurrencyEdit1 = new framework::TNumEdit(this, ClientArea, QStringLiteral("CurrencyEdit1"));
  CurrencyEdit1->setDecimals(0);
  CurrencyEdit1->setShowSeparator(false);
  b_banco = new TSpeedButton(this, ClientArea, QStringLiteral("b_banco"), QStringLiteral("..."));
  b_banco->setToolTip(QStringLiteral("Pesquisa Bancos"));
  Label5 = new TLabel(this, ClientArea, QStringLiteral("Label5"), QStringLiteral("<Todos>"));
  // The slip numbers are whole numbers, shown as the slip prints them (no thousands groups).
  boleto_1 = new framework::TNumEdit(this, ClientArea, QStringLiteral("boleto_1"));
  boleto_1->setDecimals(0);
  boleto_1->setShowSeparator(false);
  boleto_2 = new framework::TNumEdit(this, ClientArea, QStringLiteral("boleto_2"));
  boleto_2->setDecimals(0);
  boleto_2->setShowSeparator(false);
  AdrockDateTimeEdit1 = new TcxDateEdit(this, ClientArea, QStringLiteral("AdrockDateTimeEdit1"));
  campos->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Banco")), 0, 0);
  campos->addWidget(CurrencyEdit1, 0, 1);
  campos->addWidget(b_banco, 0, 2);
  campos->addWidget(Label5, 0, 3);
  campos->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label2"), QStringLiteral("Nro. 1º Boleto")), 1, 0);
  campos->addWidget(boleto_1, 1, 1);
  campos->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label3"), QStringLiteral("Confirme Nro. 1º Boleto")), 1, 2);
  campos->addWidget(boleto_2, 1, 3);
  campos->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label4"), QStringLiteral("Data Base")), 2, 0);
  campos->addWidget(AdrockDateTimeEdit1, 2, 1);
  CheckBox1 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox1"), QStringLiteral("Selecionar Todos"));
  coluna->addWidget(CheckBox1);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setMultiSelect(true);
  DBGrid1->ReadOnly = true;
  DBGrid1->setDataSource(&DS_Nota);
  TColumn valor = readOnlyColumn("VALOR_TOTAL", "Valor Total", 85);
  valor.DisplayFormat = QStringLiteral("###,###,##0.00");
  DBGrid1->setColumns({readOnlyColumn("CODIGO_BANCO", "Banco", 45), readOnlyColumn("NOTA_SAIDA", "Nota Fiscal", 70),
                       readOnlyColumn("DATA_EMISSAO", "Data Emissão", 80), valor, readOnlyColumn("CGC", "CNPJ", 120),
                       readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 220), readOnlyColumn("SITUACAO", "Situação Título", 90)});
  coluna->addWidget(DBGrid1, 1);

  // The printer handed to the text slips, as designed.
  RDprint.TamanhoQteLinhas = 24;
  RDprint.TamanhoQteColunas = 82;
  RDprint.TamanhoQteLPP = printing::TLinha::Seis;
  RDprint.FonteTamanhoPadrao = printing::TSize::S12cpp;
  RDprint.UsaGerenciadorImpr = true;
  RDprint.OpcoesPreview.Preview = false;
  RDprint.copies = 1;

  data::Connection* db = &framework::DataModule_Library->Database1;
  for (data::Query* q : {&Q_Nota, &Q_Impressao_Boleto, &Q_Indice, &Q_SequenciaBoleto})
    q->setConnection(db);
  Q_Nota.sql().setText(QString::fromUtf8(sql::nota()));
  sql_nota_zudozira = QString::fromUtf8(sql::notaZudozira());
  Q_Impressao_Boleto.sql().setText(QString::fromUtf8(sql::impressaoBoleto()));
  Q_Indice.sql().setText(QString::fromUtf8(sql::indice()));
  Q_SequenciaBoleto.sql().setText(QString::fromUtf8(sql::sequenciaBoleto()));
  // Creation: the standalone-invoice mode is never on inside the library.
  sql_impressao_boleto = Q_Impressao_Boleto.sql().text();

  b_Sair->OnClick = bindHandler<TF_Nota_Faturada_Detalhe_Impressao>(this, &TF_Nota_Faturada_Detalhe_Impressao::b_SairClick);
  b_imprime->OnClick = bindHandler<TF_Nota_Faturada_Detalhe_Impressao>(this, &TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick);
  B_ImpressaoLaser->OnClick =
      bindHandler<TF_Nota_Faturada_Detalhe_Impressao>(this, &TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick);
  b_banco->OnClick = bindHandler<TF_Nota_Faturada_Detalhe_Impressao>(this, &TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick);
  CheckBox1->OnClick = bindHandler<TF_Nota_Faturada_Detalhe_Impressao>(this, &TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click);
  CurrencyEdit1->OnExit = bindHandler<TF_Nota_Faturada_Detalhe_Impressao>(this, &TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit);
  CurrencyEdit1->OnKeyDown = [this](TComponent* s, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3)
      b_bancoClick(s);
  };
  resize(760, 460);
}

void TF_Nota_Faturada_Detalhe_Impressao::abre(double empresa, double romaneio, bool zudozira) {
  Empresa = empresa;
  Q_Nota.close();
  if (zudozira)
    Q_Nota.sql().setText(sql_nota_zudozira);
  Q_Nota.paramByName(QStringLiteral("romaneio")).setValue(romaneio);
  Q_Nota.open();
  Q_Indice.close();
  Q_Indice.paramByName(QStringLiteral("sequencial_romaneio")).setValue(romaneio);
  Q_Indice.paramByName(QStringLiteral("nota")).setValue(QStringLiteral("F"));
  Q_Indice.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(0);
  Q_Indice.open();
  if (!Q_Indice.isEmpty()) {
    AdrockDateTimeEdit1->setEnabled(true);
    AdrockDateTimeEdit1->setDate(framework::RetornaDataServidor().date());
  } else {
    AdrockDateTimeEdit1->setEnabled(false);
    AdrockDateTimeEdit1->setDate(QDate());
  }
}

void TF_Nota_Faturada_Detalhe_Impressao::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  // 1.
  auto metodo = framework::novaQuery(QStringLiteral("SELECT /*PRG# 4493*/ calculo_faturamento FROM zorda.config_zorda"));
  metodo->open();
  Metodo_Faturamento = metodo->isEmpty() ? QString() : metodo->fieldByName(QStringLiteral("CALCULO_FATURAMENTO")).asString();
  Calculo_Mora = framework::RetornaConfig(QStringLiteral("calculo_mora")).toString();
  Calculo_Multa = framework::RetornaConfig(QStringLiteral("calculo_multa")).toString();
  // 2.
  const double empresa = Empresa != 0 ? Empresa : framework::RetornaEmpresa().toDouble();
  auto laser = framework::novaQuery(QStringLiteral("SELECT /*PRG# 4048*/ IMPRIME_BOLETO_LASER FROM ZORDA_FIN.PARAMETROS"
                                                   " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  laser->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
  laser->open();
  imprimeBoletoLaser = laser->isEmpty() ? 0 : laser->fieldByName(QStringLiteral("IMPRIME_BOLETO_LASER")).asInteger();
  B_ImpressaoLaser->setVisible(imprimeBoletoLaser == 1);
  b_imprime->setEnabled(imprimeBoletoLaser != 1);
  // 3.
  RamoAtividade = framework::RetornaRamoAtividade(empresa);
  // 4.
  DBGrid1->SelectAll();
  if (Q_Nota.isActive())
    Q_Nota.first();
  // 5.
  CurrencyEdit1->setValue(Q_Nota.isActive() && !Q_Nota.isEmpty() ? Q_Nota.fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat() : 0);
  // 6.
  if (imprimeBoletoLaser != 0) {
    for (framework::TNumEdit* e : {boleto_1, boleto_2}) {
      e->setValue(0);
      e->setEnabled(false);
    }
  } else {
    Q_SequenciaBoleto.close();
    Q_SequenciaBoleto.open();
    const data::Field& seq = Q_SequenciaBoleto.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    if (!seq.isNull()) {
      const QString numero = framework::RetornaValor(QStringLiteral("ZORDA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                                                     QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), seq.value())
                                 .toString();
      const double proximo = numero.toDouble() + 1;
      for (framework::TNumEdit* e : {boleto_1, boleto_2}) {
        e->setValue(proximo);
        e->setEnabled(true);
      }
    }
  }
  // 7.
  CurrencyEdit1->setFocus();
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(TComponent*) {
  const double codigo = CurrencyEdit1->Value();
  if (codigo != 0)
    Label5->setCaption(framework::RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("Nome"), QStringLiteral("Codigo_Banco"),
                                               QString(), codigo)
                           .toString());
  else
    Label5->setCaption(QStringLiteral("<Todos>"));
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(TComponent* Sender) {
  CurrencyEdit1->setFocus();
  framework::TF_PesquisaGlobal* p = framework::F_PesquisaGlobal.get();
  if (!p)
    return;
  p->Query.close();
  p->Query.sql().setText(QStringLiteral("SELECT Codigo_Banco \"Código\", Nome \"Nome\" FROM ZORDA_FIN.Banco WHERE nome like :wordsearch "));
  p->ResultField = 1;
  p->WordSearch = true;
  const QVariant escolhido = p->Open();
  if (escolhido.isValid() && !escolhido.isNull()) {
    CurrencyEdit1->setValue(escolhido.toDouble());
    CurrencyEdit1Exit(Sender);
  }
}

void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(TComponent*) {
  if (CheckBox1->Checked())
    DBGrid1->SelectAll();
}

bool TF_Nota_Faturada_Detalhe_Impressao::entregaSelecao() {
  clausula_in.clear();
  framework::LimpaClausulaIn(0);
  if (DBGrid1->SelectedRowCount() == 0)
    return false;
  DBGrid1->forEachSelected([this] {
    const double nota = Q_Nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
    if (frigorifico(RamoAtividade)) {
      framework::InsereClausulaIn(0, nota);
    } else {
      if (!clausula_in.isEmpty())
        clausula_in += u',';
      clausula_in += inteiro(nota);
    }
  });
  return true;
}

double TF_Nota_Faturada_Detalhe_Impressao::bancoDasNotas() {
  const double campo = CurrencyEdit1->Value();
  if (campo != 0)
    return campo;
  // Every bank of the selected invoices' titles: a list row is one bank of one invoice, and the
  // titles statement takes all of an invoice's titles.
  std::set<qint64> notas, bancos;
  DBGrid1->forEachSelected([&] { notas.insert(qint64(Q_Nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat())); });
  {
    const data::Bookmark marca = Q_Nota.bookmark();
    for (Q_Nota.first(); !Q_Nota.eof(); Q_Nota.next())
      if (notas.count(qint64(Q_Nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat())))
        bancos.insert(qint64(Q_Nota.fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat()));
    Q_Nota.gotoBookmark(marca);
  }
  if (bancos.size() > 1) {
    QStringList lista;
    for (qint64 b : bancos)
      lista << QString::number(b);
    MessageDlg(QStringLiteral("As notas selecionadas têm títulos de mais de um banco (%1); informe o banco.").arg(lista.join(QStringLiteral(", "))),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  return bancos.empty() ? 0 : double(*bancos.begin());
}

void TF_Nota_Faturada_Detalhe_Impressao::reabreLista() {
  Q_Nota.close();
  Q_Nota.open();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(TComponent*) {
  // 1.
  clausula_in.clear();
  framework::LimpaClausulaIn(0);
  // 2. and 3.
  const double primeiro = boleto_1->Value();
  if (primeiro == 0) {
    MessageDlg(QStringLiteral("Digite o número do primeiro boleto!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (primeiro != boleto_2->Value()) {
    MessageDlg(QStringLiteral("Número do boleto não confere! Digite novamente!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    boleto_1->setText(QString());
    boleto_2->setText(QString());
    boleto_1->setFocus();
    Abort();
  }
  // 4.
  if (frigorifico(RamoAtividade) && printing::formatNumber(primeiro, QStringLiteral("00000000000")).size() != 11) {
    MessageDlg(QStringLiteral("Número de Boleto inválido!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // 5. Nothing selected is refused here, before any statement is built.
  if (DBGrid1->SelectedRowCount() == 0) {
    MessageBox(kSemSelecao, kAdvertencia, MB_ICONWARNING);
    Abort();
  }
  banco = bancoDasNotas();
  entregaSelecao();
  // 6.
  Q_Impressao_Boleto.close();
  Q_Impressao_Boleto.sql().setText(sql_impressao_boleto);
  if (frigorifico(RamoAtividade))
    Q_Impressao_Boleto.sql().add(
        QStringLiteral("and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0) "));
  else
    Q_Impressao_Boleto.sql().add(QStringLiteral("and nota_saida.sequencial_nota_saida in (") + clausula_in + QStringLiteral(")"));
  Q_Impressao_Boleto.sql().add(QStringLiteral(" order by titulo_receber.numero_titulo "));
  Q_Impressao_Boleto.paramByName(QStringLiteral("numero_primeiro_boleto")).setValue(primeiro);
  Q_Impressao_Boleto.paramByName(QStringLiteral("banco")).setValue(CurrencyEdit1->Value());
  const QDate base = AdrockDateTimeEdit1->Date();
  Q_Impressao_Boleto.paramByName(QStringLiteral("data_base")).setValue(base.isValid() ? QVariant(QDateTime(base, QTime())) : QVariant());
  // 7. The bank's export, of either slip family.
  const QString nome = framework::OrigemNomeLayout::banco(banco).le();
  const framework::FalhaImpressao falha =
      framework::FalhaImpressao::avisoBoleto(QStringLiteral("Não foi possível executar a impressão de boletos do banco"));
  const framework::PrintEntry* entrada = nullptr;
  QString motivo;
  for (PrintFamily familia : {PrintFamily::BoletosBanco, PrintFamily::BoletoCliente}) {
    try {
      entrada = &framework::LocalizaExportacao(nome, familia);
      break;
    } catch (const framework::ErroCarregandoDll& e) {
      motivo = e.motivo();
    }
  }
  if (entrada)
    framework::detail::chamaLayout(entrada->name, entrada->family,
                                   reinterpret_cast<framework::TImpressaoBoleto*>(entrada->layout), &Q_Impressao_Boleto, &RDprint);
  else
    falha.mostra(nome.isEmpty() ? QStringLiteral("nenhum layout de impressão está configurado no banco %1").arg(inteiro(banco)) : motivo);
  // 8.
  reabreLista();
}

void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(TComponent*) {
  // 1. and 2.
  if (CurrencyEdit1->Value() == 0) {
    ShowMessage(QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"));
    Abort();
  }
  if (DBGrid1->SelectedRowCount() == 0) {
    MessageBox(kSemSelecao, kAdvertencia, MB_ICONWARNING);
    Abort();
  }
  // 3.
  entregaSelecao();
  // 4. The titles of the boleto engine's query, of the selected invoices and the bank field.
  auto* boletos = zorda::ui::create<receivables::TF_eDocImpressaoBoleto>(TApplication::current());
  struct Libera {
    receivables::TF_eDocImpressaoBoleto* f;
    ~Libera() { f->Free(); }
  } libera{boletos};
  const QString criterio = frigorifico(RamoAtividade)
                               ? QStringLiteral("t.sequencial_nota_saida in ( SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0) ")
                               : QStringLiteral("t.sequencial_nota_saida in (") + clausula_in + QStringLiteral(") ");
  boletos->PreparaBoletosNotas(criterio, CurrencyEdit1->Value(), AdrockDateTimeEdit1->Date());
  data::Query& titulos = boletos->Q_Impressao_Boleto_Laser;
  // 5. and 6.
  if (titulos.isEmpty()) {
    MessageDlg(QStringLiteral("Não há boletos a serem impressos para este banco!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  titulos.first();
  if (titulos.fieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT")).isNull()) {
    MessageDlg(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // 7. to 9. (the engine opens each title's parameters); numbers drawn show in the list even when
  // the run stops on a later title.
  if (framework::ValidaHomologacaoBoletoNotas(titulos.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat())) {
    try {
      boletos->ImprimeBoletosNotas();
    } catch (...) {
      reabreLista();
      throw;
    }
  }
  // 10.
  reabreLista();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_SairClick(TComponent*) { Close(); }

void MostraBoletosDaLista(billing::TF_Nota_Faturada& lista, bool zudozira) {
  auto* f = zorda::ui::create<TF_Nota_Faturada_Detalhe_Impressao>(TApplication::current());
  try {
    const double empresa = lista.Q_Nota_Fiscal.isActive() && !lista.Q_Nota_Fiscal.isEmpty()
                               ? lista.Q_Nota_Fiscal.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                               : 0;
    f->abre(empresa, lista.romaneio(), zudozira);
    f->ShowModal();
  } catch (...) {
    f->Release();
    throw;
  }
  f->Release();
}

}  // namespace zorda::layouts::boleto
