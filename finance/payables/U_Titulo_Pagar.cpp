#include "finance/payables/U_Titulo_Pagar.h"

#include "finance/payables/NotaEntradaEmUso.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/ValorPesquisa.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/dataerror.h"
#include "platform/data/datasetrowsource.h"
#include "platform/data/formatsettings.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/report.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <optional>

namespace zorda::finance::payables {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Titulo_Pagar> F_Titulo_Pagar;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// One column of the first row whose key column equals the value (Null when there is none).
QVariant valorDe(const QString& tabela, const QString& campo, const QString& chave, const QVariant& valor) {
  return RetornaValor(tabela, campo, chave, QString(), valor);
}

// A refused check: its message, then the action is cancelled silently.
[[noreturn]] void recusa(const char* mensagem, TMsgDlgType tipo) {
  MessageDlg(texto(mensagem), tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// The search fields: item, parameter, how the value is bound.
using Tipo = zorda::framework::TipoValorPesquisa;
struct CampoPesquisa {
  const char* item;
  const char* parametro;
  Tipo tipo;
};
const CampoPesquisa kCampos[] = {
    {"Numero_Titulo", "NUMERO_TITULO", Tipo::Texto},
    {"Sequencial_Titulo_Pagar", "CHAVE", Tipo::Numero},
    {"Codigo_Especie", "CODIGO_ESPECIE", Tipo::Texto},
    {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", Tipo::Texto},
    {"Favorecido", "FAVORECIDO", Tipo::Texto},
    {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", Tipo::Texto},
    {"Data_Emissao", "DATA_EMISSAO", Tipo::Data},
    {"Data_Vencimento", "DATA_VENCIMENTO", Tipo::Data},
    {"Data_Baixa", "DATA_BAIXA", Tipo::Data},
    {"Valor", "VALOR", Tipo::Numero},
    {"Código Fornecedor", "CODIGO_FORNECEDOR", Tipo::Texto},
    {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", Tipo::Texto},
    {"No. Referência Frigorifico", "NUMERO_REFERENCIA_FRIGORIFICO", Tipo::Texto},
    {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", Tipo::Texto},
};
constexpr int kNumCampos = int(sizeof(kCampos) / sizeof(kCampos[0]));

// The parameters echoed by the query that a search or a caller may leave without a value.
const char* const kParametrosOpcionais[] = {"ABERTO", "LIQUIDADO", "VENCIDO", "EMPRESA", "CHAVE", "RETORNO_PAGFOR",
                                            "NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE"};

QString textoParametro(zorda::data::Query& q, const char* nome) {
  zorda::data::Param* p = q.params().find(QString::fromLatin1(nome));
  return p && !p->isNull() ? p->asString().trimmed().toUpper() : QString();
}

double numeroParametro(zorda::data::Query& q, const char* nome) {
  zorda::data::Param* p = q.params().find(QString::fromLatin1(nome));
  return p && !p->isNull() ? p->asFloat() : 0;
}

}  // namespace

const QStringList& operadoresPesquisa() {
  static const QStringList o = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
                                QStringLiteral("<"),        QStringLiteral("<="),       QStringLiteral(">"),          QStringLiteral(">="),
                                QStringLiteral("<>")};
  return o;
}

QStringList operadoresDoCampo(int campo) {
  if (campo == 1 || (campo >= 6 && campo <= 9))
    return operadoresPesquisa().mid(3);
  return operadoresPesquisa();
}

QColor corTitulo(bool selecionadoEmFoco, const QDate& baixa, const QDate& vencimento, const QDate& hoje) {
  if (selecionadoEmFoco)
    return QColor(Qt::white);
  if (baixa.isValid())
    return QColor();
  return vencimento.isValid() && vencimento < hoje ? QColor(Qt::red) : QColor(Qt::blue);
}

const QPixmap& iconePagfor(bool aguardaRetorno) {
  static const QPixmap icones[2] = {[] {
                                      QPixmap p(16, 16);
                                      p.fill(Qt::transparent);
                                      QPainter g(&p);
                                      g.setRenderHint(QPainter::Antialiasing);
                                      g.setPen(QColor(0x40, 0x80, 0x40));
                                      g.setBrush(QColor(0x60, 0xb0, 0x60));
                                      g.drawEllipse(1, 1, 13, 13);
                                      return p;
                                    }(),
                                    [] {
                                      QPixmap p(16, 16);
                                      p.fill(Qt::transparent);
                                      QPainter g(&p);
                                      g.setRenderHint(QPainter::Antialiasing);
                                      g.setPen(QColor(0xa0, 0x50, 0x00));
                                      g.setBrush(QColor(0xff, 0x8c, 0x00));
                                      g.drawEllipse(1, 1, 13, 13);
                                      g.setPen(QPen(Qt::white, 2));
                                      g.drawLine(8, 4, 8, 8);
                                      g.drawLine(8, 8, 11, 10);
                                      return p;
                                    }()};
  return icones[aguardaRetorno ? 1 : 0];
}

TF_Titulo_Pagar::TF_Titulo_Pagar(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_Titulo_Pagar")) {
  setCaption(texto("Título a Pagar"));
  auto* layout = new QVBoxLayout(ClientArea);
  auto* linha1 = new QHBoxLayout;
  Combo_Empresa = new TComboBox(this, ClientArea, QStringLiteral("Combo_Empresa"));
  CheckBox1 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox1"), QStringLiteral("Abertos"));
  CheckBox2 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox2"), QStringLiteral("Liquidados"));
  CheckBox3 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox3"), QStringLiteral("Vencidos"));
  CheckBox4 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox4"), QStringLiteral("PagFor"));
  CheckBox1->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{Combo_Empresa, CheckBox1, CheckBox2, CheckBox3, CheckBox4})
    linha1->addWidget(w);
  layout->addLayout(linha1);
  auto* linha2 = new QHBoxLayout;
  ComboBox1 = new TComboBox(this, ClientArea, QStringLiteral("ComboBox1"));
  QStringList campos;
  for (const CampoPesquisa& c : kCampos)
    campos << QString::fromUtf8(c.item);
  ComboBox1->setItems(campos);
  ComboBox2 = new TComboBox(this, ClientArea, QStringLiteral("ComboBox2"));
  ComboBox2->setItems(operadoresPesquisa());
  Word_Search = new TEdit(this, ClientArea, QStringLiteral("Word_Search"));
  RadioMaiuscula = new TRadioButton(this, ClientArea, QStringLiteral("RadioMaiuscula"), texto("&Maiúsculas"));
  RadioMinuscula = new TRadioButton(this, ClientArea, QStringLiteral("RadioMinuscula"), texto("Mi&núsculas"));
  RadioIdentico = new TRadioButton(this, ClientArea, QStringLiteral("RadioIdentico"), texto("&Idêntico"));
  RadioMaiuscula->setChecked(true);
  B_Pesquisa = new TSpeedButton(this, ClientArea, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula, RadioIdentico, B_Pesquisa})
    linha2->addWidget(w);
  layout->addLayout(linha2);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DS_TituloPagar);
  DBGrid1->setMultiSelect(true);
  DBGrid1->setColumns({
      readOnlyColumn("CODIGO_EMPRESA", "Empresa", 50),
      readOnlyColumn("SEQUENCIAL_TITULO_PAGAR", "Chave", 60),
      readOnlyColumn("CODIGO_ESPECIE", "Espécie", 50),
      readOnlyColumn("NUMERO_TITULO", "Número", 80),
      readOnlyColumn("CODIGO_FORNECEDOR", "Fornecedor", 70),
      readOnlyColumn("RAZAO_SOCIAL_FORNECEDOR", "Favorecido", 200),
      readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80),
      readOnlyColumn("CIFRA", "Moeda", 40),
      readOnlyColumn("VALOR", "Valor", 90),
      readOnlyColumn("SITUACAO", "Situação", 80),
      readOnlyColumn("RETORNO", "PagFor", 40),
      readOnlyColumn("VALOR_ATUALIZADO", "Valor Atualizado", 90),
      readOnlyColumn("VALOR_PAGO", "Valor Pago", 90),
      readOnlyColumn("NUMERO_TITULO_BANCO", "Nº Título Banco", 90),
      readOnlyColumn("DATA_VENCIMENTO_ORIGINAL", "Vencto Original", 80),
      readOnlyColumn("DATA_BAIXA", "Liquidação", 80),
      readOnlyColumn("CODIGO_TIPO_BAIXA", "Tipo Baixa", 60),
      readOnlyColumn("DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento", 120),
      readOnlyColumn("Codigo_Banco_Pagamento", "Banco Pagamento", 70),
      readOnlyColumn("Codigo_Agencia_Pagamento", "Agência Pagamento", 70),
      readOnlyColumn("Numero_Conta_Pagamento", "Conta Corrente Pagamento", 90),
      readOnlyColumn("Documento_Pagamento", "Documento Pagamento", 100),
      readOnlyColumn("NUMERO_ORDEM_VENDA", "No. Ordem Venda", 100),
      readOnlyColumn("NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico", 100),
      readOnlyColumn("NUMERO_REFERENCIA_CLIENTE", "No. Frigorífico Cliente", 100),
  });
  for (TColumn& c : DBGrid1->Columns)
    if (c.FieldName.startsWith(QStringLiteral("VALOR")))
      c.DisplayFormat = QStringLiteral(",0.00");
  DBGrid1->OnDrawColumnCell = [this](TComponent*, TGridCell& cell) {
    const QDate hoje = QDate::currentDate();
    cell.TextColor = corTitulo(cell.Selected && DBGrid1->hasFocus(), cell.Value(QStringLiteral("DATA_BAIXA")).toDate(),
                               cell.Value(QStringLiteral("DATA_VENCIMENTO")).toDate(), hoje);
    if (cell.ColumnInfo && cell.ColumnInfo->FieldName == u"RETORNO") {
      cell.Image = iconePagfor(cell.Value(QStringLiteral("RETORNO")).toDouble() != 0);
      cell.ImageAt = QPoint(14, 2);
    }
  };
  DBGrid1->OnTitleClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::OnCliqueTitulo);
  DBGrid1->OnDblClick = [this](TComponent*) { B_Altera->Click(); };
  layout->addWidget(DBGrid1);
  B_Recibo = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Recibo"), QStringLiteral("&Recibo"));
  B_Recibo->setToolTip(QStringLiteral("Imprime o recibo de pagamento"));
  ToolBar1->addControl(B_Recibo);
  B_Recibo->OnClick = bindHandler<TF_Titulo_Pagar>(this, &TF_Titulo_Pagar::B_ReciboClick);
  Grid = DBGrid1;

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_TituloPagar, &Q_Empresa, &Q_BloqueiaAlteracaoTitulo})
    q->setConnection(db);
  Q_TituloPagar.name = QStringLiteral("Q_TituloPagar");
  Q_TituloPagar.setCachedUpdates(true);
  Q_TituloPagar.sql().setText(sql::tituloPagar());
  UPD_TituloPagar.insertSql().setText(sql::insereTitulo());
  UPD_TituloPagar.modifySql().setText(sql::alteraTitulo());
  UPD_TituloPagar.deleteSql().setText(QLatin1String(sql::kExcluiTitulo));
  Q_TituloPagar.setUpdateObject(&UPD_TituloPagar);
  Q_TituloPagar.beforeOpen = [this](DataSet& ds) { Q_TituloPagarBeforeOpen(ds); };
  Q_TituloPagar.afterInsert = [this](DataSet& ds) { Q_TituloPagarAfterInsert(ds); };
  Q_TituloPagar.beforePost = [this](DataSet& ds) { Q_TituloPagarBeforePost(ds); };
  Q_TituloPagar.afterPost = [this](DataSet& ds) { Q_TituloPagarAfterPost(ds); };
  Q_TituloPagar.afterEdit = [this](DataSet& ds) { Q_TituloPagarAfterEdit(ds); };
  Q_TituloPagar.beforeDelete = [this](DataSet& ds) { Q_TituloPagarBeforeDelete(ds); };
  Q_TituloPagar.afterScroll = [this](DataSet& ds) { Q_TituloPagarAfterScroll(ds); };
  // Money in ",0.00", exchange figures in four decimals, in the list and in the editor's fields alike.
  Q_TituloPagar.afterOpen = [](DataSet& ds) {
    using zorda::data::FieldType;
    for (zorda::data::Field* f : ds.fields()) {
      const FieldType t = f->dataType();
      if (t != FieldType::Float && t != FieldType::Bcd && t != FieldType::Currency)
        continue;
      const QString nome = f->fieldName().toUpper();
      const bool cambio = nome == u"VALOR_FECHAMENTO_CAMBIO" || nome == u"VALOR_CAMBIO" || nome == u"COTACAO_HOJE";
      if (cambio)
        f->setDisplayFormat(QStringLiteral(",0.0000"));
      else if (nome.startsWith(QLatin1String("VALOR")) || nome == u"MULTA" || nome == u"MORA_DIARIA" || nome == u"DESPESAS" ||
               nome == u"ABATIMENTO" || nome == u"DESCONTO" || nome == u"DESCONTO_DIARIO")
        f->setDisplayFormat(QStringLiteral(",0.00"));
    }
  };
  Q_Empresa.sql().setText(QString::fromUtf8(sql::kEmpresa));
  Q_BloqueiaAlteracaoTitulo.sql().setText(QLatin1String(sql::kBloqueiaAlteracaoTitulo));

  B_Novo->OnClick = bindHandler<TF_Titulo_Pagar>(this, &TF_Titulo_Pagar::B_NovoClick);
  B_Pesquisa->OnClick = bindHandler<TF_Titulo_Pagar>(this, &TF_Titulo_Pagar::B_PesquisaClick);
  ComboBox1->OnChange = bindHandler<TF_Titulo_Pagar>(this, &TF_Titulo_Pagar::ComboBox1Change);
  Combo_Empresa->OnChange = [this](TComponent* s) {
    const int i = Combo_Empresa->ItemIndex();
    if (Q_Empresa.isActive() && i >= 0 && i < Q_Empresa.recordCount())
      Q_Empresa.setRecNo(i + 1);
    Combo_EmpresaCloseUp(s);
  };
  CheckBox4->OnClick = [this](TComponent*) {
    if (CheckBox4->Checked()) {
      CheckBox1->setChecked(true);
      CheckBox3->setChecked(true);
      CheckBox2->setChecked(false);
    }
  };
  CheckBox2->OnClick = [this](TComponent*) { CheckBox4->setChecked(false); };
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() { destroyComponents(); }

void TF_Titulo_Pagar::FormCreate(TComponent* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  editor_ = zorda::ui::create<TF_Titulo_Pagar_Detalhe>(this, &DS_TituloPagar);
  F_Titulo_Pagar_Detalhe = editor_;
  F_Titulo_Pagar_DataPagamento = zorda::ui::create<TF_Titulo_Pagar_DataPagamento>(this);
  MainTable = &Q_TituloPagar;
  editor_->MainTable = MainTable;
  v_origem = QStringLiteral("O");
  vCapitalGiro = false;
  sql_titulo_pagar = Q_TituloPagar.sql().text();
  Q_BloqueiaAlteracaoTitulo.close();
  Q_BloqueiaAlteracaoTitulo.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(RetornaEmpresa());
  Q_BloqueiaAlteracaoTitulo.open();
}

void TF_Titulo_Pagar::FormDestroy(TComponent* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (editor_) {
    if (F_Titulo_Pagar_Detalhe.get() == editor_)
      F_Titulo_Pagar_Detalhe = nullptr;
    TF_Titulo_Pagar_Detalhe* e = editor_;
    editor_ = nullptr;
    e->Free();
  }
  if (F_Titulo_Pagar_DataPagamento && F_Titulo_Pagar_DataPagamento->Owner() == this) {
    TF_Titulo_Pagar_DataPagamento* d = F_Titulo_Pagar_DataPagamento;
    F_Titulo_Pagar_DataPagamento = nullptr;
    d->Free();
  }
}

void TF_Titulo_Pagar::FormShow(TComponent* Sender) {
  Q_Empresa.close();
  Q_Empresa.open();
  QStringList nomes;
  for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
    nomes << Q_Empresa.fieldByName(QStringLiteral("DESCRICAO")).asString();
  Combo_Empresa->setItems(nomes);
  if (Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), 0))
    Combo_Empresa->setItemIndex(Q_Empresa.recNo() - 1);
  ComboBox1->setItemIndex(0);
  ComboBox1Change(ComboBox1);
  B_Recibo->setVisible(RetornaConfig(QStringLiteral("Recibo_Titulo_Pagar")).toInt() == 1);
  titulo = false;
  utiliza_devolucao = 0;
  v_CadastroContrato = false;
  v_origem = QStringLiteral("T");
  B_PesquisaClick(B_Pesquisa);
  TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::FormKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == VK_F9) {
    Key = 0;
    B_PesquisaClick(B_Pesquisa);
  }
}

double TF_Titulo_Pagar::empresaEscolhida() const {
  return Q_Empresa.isActive() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
}

void TF_Titulo_Pagar::ComboBox1Change(TComponent*) {
  ComboBox2->setItems(operadoresDoCampo(ComboBox1->ItemIndex()));
  ComboBox2->setItemIndex(0);
}

int TF_Titulo_Pagar::diasEmissaoTituloAvulso() {
  return valorDe(QStringLiteral("ZORDA_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"), QStringLiteral("NOME"),
                      QStringLiteral("p$dias_emissao_titulo_avulso"))
      .toInt();
}

bool TF_Titulo_Pagar::habilitarDataEmissao(DataSet& ds) {
  return ds.state() == DataSetState::Insert && ds.fieldByName(QStringLiteral("ORIGEM")).asString().startsWith(u'D') &&
         diasEmissaoTituloAvulso() > 0;
}

// ---------------------------------------------------------------- opening and search

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(DataSet&) {
  zorda::data::Query& q = Q_TituloPagar;
  // What the caller chose survives the rewrite: these parameters stand outside every block.
  const QString aberto = textoParametro(q, "ABERTO"), liquidado = textoParametro(q, "LIQUIDADO"), vencido = textoParametro(q, "VENCIDO");
  const double empresa = numeroParametro(q, "EMPRESA"), chave = numeroParametro(q, "CHAVE");
  const int retornoPagfor = int(numeroParametro(q, "RETORNO_PAGFOR"));
  const QString usuario = RetornaUsuario().trimmed();
  auto funcionario = novaQuery(QStringLiteral("SELECT VISUALIZAR_TITULO_PAGAR FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)"));
  funcionario->open();
  QStringList ligar{QStringLiteral("CRITERIO-U2")};
  if (funcionario->isEmpty() || funcionario->field(0).asInteger() == 0)
    ligar << QStringLiteral("CRITERIO-U");
  if (empresa != 0)
    ligar << QStringLiteral("CRITERIO-E");
  if (retornoPagfor == 1)
    ligar << QStringLiteral("CRITERIO-R");
  if (chave != 0) {
    ligar << QStringLiteral("CRITERIO-01");
  } else {
    const QString s = QStringLiteral("S");
    const bool a = aberto == s, l = liquidado == s, v = vencido == s;
    if (a && !l && !v)
      ligar << QStringLiteral("CRITERIO-A") << QStringLiteral("CRITERIO-B");
    else if (a && l && !v)
      ligar << QStringLiteral("CRITERIO-F");
    else if (a && !l && v)
      ligar << QStringLiteral("CRITERIO-A");
    else if (!a && l && !v)
      ligar << QStringLiteral("CRITERIO-D");
    else if (!a && l && v)
      ligar << QStringLiteral("CRITERIO-C");
    else if (!a && !l && v)
      ligar << QStringLiteral("CRITERIO-A") << QStringLiteral("CRITERIO-C");
  }
  // Each opening decides every block anew, from the designed text (a search's operators included):
  // every block off, then those of the opening on. The text of each choice is built once.
  const QString base = sql_titulo_pagar.isEmpty() ? q.sql().text() : sql_titulo_pagar;
  if (base != textoBase_) {
    textoBase_ = base;
    textosBlocos_.clear();
  }
  const QString escolha = ligar.join(u',');
  auto texto = textosBlocos_.constFind(escolha);
  if (texto == textosBlocos_.constEnd())
    texto = textosBlocos_.insert(escolha, AtivaBlocoSQLTexto(AtivaBlocoSQLTexto(base, sql::blocos(), false), ligar, true));
  if (q.sql().text() != *texto)
    q.sql().setText(*texto);
  for (const char* nome : kParametrosOpcionais) {
    zorda::data::Param& p = q.paramByName(QString::fromLatin1(nome));
    if (!p.isBound())
      p.setValue(QVariant());
  }
  aplicaPesquisa();
  q.paramByName(QStringLiteral("HOJE")).setValue(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
  q.paramByName(QStringLiteral("USUARIO")).setValue(usuario);
}

void TF_Titulo_Pagar::aplicaPesquisa() {
  const QString valorDigitado = Word_Search->text();
  if (valorDigitado.isEmpty())
    return;
  const int campo = ComboBox1->ItemIndex();
  if (campo < 0 || campo >= kNumCampos)
    return;
  // Only an operator of the list reaches the statement; the value is always bound.
  const QString operador = ComboBox2->Text();
  if (!operadoresDoCampo(campo).contains(operador))
    throw Error(texto("Operador de pesquisa inválido: %1").arg(operador));
  const QString bloco = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
  zorda::data::Query& q = Q_TituloPagar;
  AtivaBlocoSQL(q, {bloco}, true);
  const bool padrao = operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado";
  QStringList linhas = q.sql().text().split(u'\n');
  for (QString& l : linhas)
    if (l.contains(bloco))
      l = zorda::rotinas::SubstituiTexto(l, QStringLiteral("="), padrao ? QStringLiteral("LIKE") : operador);
  q.sql().setText(linhas.join(u'\n'));
  QString valor = valorDigitado.trimmed();
  if (RadioMaiuscula->Checked())
    valor = valor.toUpper();
  else if (RadioMinuscula->Checked())
    valor = valor.toLower();
  const CampoPesquisa& c = kCampos[campo];
  zorda::framework::atribuiValorPesquisa(q.paramByName(QString::fromLatin1(c.parametro)), c.tipo,
                                         zorda::framework::comCuringas(operador, valor), *DataModule_Library->Database1.settings());
}

void TF_Titulo_Pagar::reabre(const std::function<void(zorda::data::Query&)>& prepara) {
  zorda::data::Query& q = Q_TituloPagar;
  q.disableControls();
  try {
    q.close();
    prepara(q);
    q.open();
  } catch (...) {
    q.enableControls();
    throw;
  }
  q.enableControls();
}

void TF_Titulo_Pagar::B_PesquisaClick(TComponent*) {
  HourglassCursor ampulheta;
  reabre([this](zorda::data::Query& q) {
    q.sql().setText(sql_titulo_pagar);
    q.paramByName(QStringLiteral("EMPRESA")).setValue(empresaEscolhida());
    q.paramByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
    q.paramByName(QStringLiteral("CHAVE")).setValue(0);
    const auto sn = [](TCheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
    q.paramByName(QStringLiteral("ABERTO")).setValue(sn(CheckBox1));
    q.paramByName(QStringLiteral("LIQUIDADO")).setValue(sn(CheckBox2));
    q.paramByName(QStringLiteral("VENCIDO")).setValue(sn(CheckBox3));
    q.paramByName(QStringLiteral("RETORNO_PAGFOR")).setValue(CheckBox4->Checked() ? 1 : 0);
  });
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(TComponent*) {
  reabre([this](zorda::data::Query& q) {
    q.paramByName(QStringLiteral("EMPRESA")).setValue(empresaEscolhida());
    q.paramByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
    q.paramByName(QStringLiteral("CHAVE")).setValue(0);
    const auto sn = [](TCheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
    q.paramByName(QStringLiteral("ABERTO")).setValue(sn(CheckBox1));
    q.paramByName(QStringLiteral("LIQUIDADO")).setValue(sn(CheckBox2));
    q.paramByName(QStringLiteral("VENCIDO")).setValue(sn(CheckBox3));
  });
}

// ---------------------------------------------------------------- buttons

void TF_Titulo_Pagar::B_NovoClick(TComponent*) {
  editor_->AtivaOuDesativa = true;
  editor_->b_parcela->setEnabled(true);
  editor_->NovoRegistro(MainTable);
}

void TF_Titulo_Pagar::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  DataSet& t = Q_TituloPagar;
  const bool semAprovacao = t.fieldByName(QStringLiteral("EXISTE_APROVACAO")).asInteger() == 0 &&
                            t.fieldByName(QStringLiteral("EXISTE_VISTO")).asInteger() == 0;
  const int altera = valorDe(QStringLiteral("ZORDA_FIN.PARAMETROS"), QStringLiteral("ALTERA_TITULO_PAGAR"),
                                  QStringLiteral("CODIGO_EMPRESA"), t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString())
                         .toInt();
  if (semAprovacao || altera != 0) {
    editor_->AtivaOuDesativa = true;
    editor_->b_parcela->setEnabled(false);
    editor_->AlteraRegistro(MainTable);
  } else {
    editor_->AtivaOuDesativa = false;
    editor_->ShowModal();
  }
  editor_->Q_Total.close();
  editor_->Q_Total.paramByName(QStringLiteral("CHAVE")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  editor_->Q_Total.open();
}

void TF_Titulo_Pagar::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  editor_->AtivaOuDesativa = true;
  editor_->ExcluiRegistro(MainTable);
}

// ---------------------------------------------------------------- the title record

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(DataSet& ds) {
  auto campo = [&ds](const char* nome) -> zorda::data::Field& { return ds.fieldByName(QString::fromLatin1(nome)); };
  campo("SEQUENCIAL_TITULO_PAGAR").setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_PAGAR")));
  const double conexao = RetornaEmpresa().toDouble();
  const double empresa = empresaEscolhida() != 0 ? empresaEscolhida() : conexao;
  campo("CODIGO_EMPRESA").setValue(empresa);
  campo("RAZAO_SOCIAL_EMPRESA").setValue(valorDe(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                 QStringLiteral("CODIGO_EMPRESA"), QString::number(empresa, 'f', 0)));
  const QVariant local = valorDe(QStringLiteral("ZORDA_FIN.PARAMETROS"), QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                      QStringLiteral("CODIGO_EMPRESA"), QString::number(conexao, 'f', 0));
  const double codigoLocal = local.isNull() ? conexao : local.toDouble();
  campo("CODIGO_EMPRESA_LOCAL").setValue(codigoLocal);
  campo("RAZAO_SOCIAL_LOCAL").setValue(valorDe(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                               QStringLiteral("CODIGO_EMPRESA"), QString::number(codigoLocal, 'f', 0)));
  campo("CODIGO_USUARIO").setValue(RetornaUid());
  campo("ORIGEM").setValue(QStringLiteral("D"));
  campo("USUARIO_CRIACAO").setValue(RetornaUsuario());
  campo("MODALIDADE_PAGAMENTO").setValue(QStringLiteral("00"));
  for (const char* zero : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA",
                           "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
    campo(zero).setValue(0);
  campo("TIPO_DESCONTO").setValue(QStringLiteral("P"));
  campo("DESC_TIPO_DESCONTO").setValue(QStringLiteral("%"));
  // The species: the first one the user may use, "DUP" before "TIT" before any other.
  auto especie = novaQuery(QStringLiteral(
      "SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM ZORDA_FIN.ESPECIE_TITULO E"
      " JOIN ZORDA_FIN.ESPECIE_TITULO_USUARIO U ON U.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"
      " WHERE U.USUARIO = UPPER(TRIM(USER))"
      " ORDER BY DECODE(E.CODIGO_ESPECIE, 'DUP', 1, 'TIT', 2, 3), E.SEQUENCIAL_ESPECIE_TITULO"));
  especie->open();
  if (especie->isEmpty()) {
    campo("SEQUENCIAL_ESPECIE_TITULO").setValue(0);
    campo("CODIGO_ESPECIE").setValue(QString());
  } else {
    campo("SEQUENCIAL_ESPECIE_TITULO").setValue(especie->field(0).value());
    campo("CODIGO_ESPECIE").setValue(especie->field(1).value());
    campo("DESCRICAO_ESPECIE_TITULO").setValue(especie->field(2).value());
  }
  const QVariant indice = valorDe(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"), QStringLiteral("CODIGO_EMPRESA"),
                                       QString::number(empresa, 'f', 0));
  campo("CODIGO_INDICE").setValue(indice);
  campo("DESCRICAO_INDICE").setValue(indice.isNull() ? QVariant()
                                                     : valorDe(QStringLiteral("ZORDA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                                                    QStringLiteral("CODIGO_INDICE"), indice.toString()));
  for (const char* f : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
    campo(f).setDisplayFormat(campo("VALOR").displayFormat());
  if (NotaEntradaEmUso* ne = notaEntradaEmUso()) {
    DataSet& nota = ne->nota();
    auto daNota = [&nota](const char* nome) -> zorda::data::Field& { return nota.fieldByName(QString::fromLatin1(nome)); };
    campo("SEQUENCIAL_NOTA_ENTRADA").setValue(daNota("SEQUENCIAL_NOTA_ENTRADA").value());
    campo("CODIGO_EMPRESA").setValue(daNota("CODIGO_EMPRESA").value());
    if (daNota("CODIGO_FORNECEDOR").isNull())
      campo("CODIGO_CLIENTE").setValue(daNota("CODIGO_CLIENTE").value());
    else
      campo("CODIGO_FORNECEDOR").setValue(daNota("CODIGO_FORNECEDOR").value());
    campo("ORIGEM").setValue(QStringLiteral("M"));
    campo("VALOR").setValue(daNota("VALOR_TOTAL").value());
    campo("NUMERO_TITULO").setValue(daNota("NOTA_ENTRADA").asString());
    campo("NUMERO_TITULO_BANCO").setValue(QString::number(daNota("NOTA_ENTRADA").asFloat(), 'f', 0));
    QVariant seqEspecie = valorDe(QStringLiteral("ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                       QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), daNota("SEQUENCIAL_CATEGORIA_ENTRADA").asString());
    if (seqEspecie.isNull())
      seqEspecie = valorDe(QStringLiteral("ZORDA_MAT.PARAMETRO_MATERIAIS"), QStringLiteral("SEQUENCIAL_ESPECIE_DEFAULT"),
                                QStringLiteral("CODIGO_EMPRESA"), daNota("CODIGO_EMPRESA").asString());
    if (!seqEspecie.isNull()) {
      campo("SEQUENCIAL_ESPECIE_TITULO").setValue(seqEspecie);
      campo("CODIGO_ESPECIE").setValue(valorDe(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                                    QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), seqEspecie.toString()));
      campo("DESCRICAO_ESPECIE_TITULO").setValue(valorDe(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                                              QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), seqEspecie.toString()));
    } else {
      campo("SEQUENCIAL_ESPECIE_TITULO").setValue(valorDe(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"),
                                                               QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                                               daNota("ESPECIE").asString()));
    }
    campo("RAZAO_SOCIAL_FORNECEDOR").setValue(valorDe(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                                           QStringLiteral("CODIGO_FORNECEDOR"), daNota("CODIGO_FORNECEDOR").asString()));
  }
  campo("DATA_EMISSAO").setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

void TF_Titulo_Pagar::Q_TituloPagarBeforePost(DataSet& ds) {
  auto campo = [&ds](const char* nome) -> zorda::data::Field& { return ds.fieldByName(QString::fromLatin1(nome)); };
  // 1-4.
  if (campo("MODALIDADE_PAGAMENTO").isNull())
    campo("MODALIDADE_PAGAMENTO").setValue(QStringLiteral("00"));
  if (campo("RAZAO_SOCIAL_FORNECEDOR").isNull())
    recusa("Fornecedor inexistente ou inativo!", TMsgDlgType::mtError);
  {
    auto q = novaQuery(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZORDA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO"));
    q->paramByName(QStringLiteral("CODIGO")).setValue(campo("CODIGO_ESPECIE").asString());
    q->open();
    campo("SEQUENCIAL_ESPECIE_TITULO").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  }
  {
    auto q = novaQuery(QStringLiteral("SELECT SUBSTR(ZORDA_FIN.DESCRICAO_TITULO(:CHAVE), 1, 40) FROM DUAL"));
    q->paramByName(QStringLiteral("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
    q->open();
    campo("FAVORECIDO").setValue(q->field(0).value());
  }
  // 5. An academic title's enrolment must be of the title's company.
  if (campo("ORIGEM").asString() == u"C") {
    bool ok = false;
    const qlonglong matricula = campo("DOCUMENTO").asString().trimmed().toLongLong(&ok);
    if (!ok)
      throw zorda::data::DataError(texto("'%1' não é um valor inteiro válido").arg(campo("DOCUMENTO").asString()));
    auto q = novaQuery(QStringLiteral(
        "SELECT COUNT(*) FROM ZORDA_ACAD.MATRICULA M JOIN ZORDA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE"
        " JOIN ZORDA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"
        " WHERE M.ID_MATRICULA = :MATRICULA AND C.CODIGO_EMPRESA = :EMPRESA AND M.ID_PESSOA_CONTRATANTE IS NOT NULL"));
    q->paramByName(QStringLiteral("MATRICULA")).setValue(matricula);
    q->paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    q->open();
    if (q->field(0).asInteger() == 0)
      recusa("A matrícula informada não pertence a mesma empresa do título!", TMsgDlgType::mtError);
  }
  // 6. Only with cost rows: the due date within the collecting company's future limit.
  if (editor_ && editor_->linhasCusto() > 0) {
    auto q = novaQuery(QStringLiteral("SELECT NVL(DIAS_VENCIMENTO_FUTURO_PAGAR, 0) FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
    q->paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA_LOCAL").value());
    q->open();
    const int limite = q->isEmpty() ? 0 : q->field(0).asInteger();
    const QDate venc = campo("DATA_VENCIMENTO").asDateTime().date(), emissao = campo("DATA_EMISSAO").asDateTime().date();
    if (limite > 0 && venc.isValid() && emissao.isValid() && emissao.daysTo(venc) > limite) {
      MessageDlg(texto("Data vencimento maior que %1 dias!").arg(limite), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  // 7. The supplier active, and its entity.
  {
    auto q = novaQuery(QStringLiteral("SELECT SITUACAO, ID_ENTIDADE FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR"));
    q->paramByName(QStringLiteral("FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
    q->open();
    if (!q->isEmpty()) {
      if (q->field(0).asString() == u"I")
        recusa("ATENÇÃO: Este fornecedor está inativo !", TMsgDlgType::mtError);
      if (!q->field(1).isNull() && EntidadeAtiva(q->field(1).asFloat()) != 1)
        recusa("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", TMsgDlgType::mtError);
    }
  }
  // 8. A contract title names a contract of its supplier.
  if (campo("ORIGEM").asString() == u"T" && campo("CONTRATO_CAMBIO").asInteger() == 0 && campo("ID_CONTRATO_CAMBIO").asFloat() == 0) {
    if (campo("ID_CONTRATO").asFloat() == 0)
      recusa("É necessário informar o contrato !", TMsgDlgType::mtWarning);
    auto q = novaQuery(QStringLiteral(
        "SELECT COUNT(*) FROM ZORDA_FIN.CONTRATO C JOIN ZORDA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
        " WHERE C.ID_CONTRATO = :CONTRATO AND TC.TIPO IN ('FO', 'DP', 'CG')"
        " AND (C.CODIGO_FORNECEDOR = :FORNECEDOR OR C.CODIGO_FORNECEDOR IS NULL)"));
    q->paramByName(QStringLiteral("CONTRATO")).setValue(campo("ID_CONTRATO").value());
    q->paramByName(QStringLiteral("FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
    q->open();
    if (q->field(0).asInteger() == 0)
      recusa("Este contrato não pertence a este fornecedor !", TMsgDlgType::mtWarning);
  }
  // 9. The rebate comes from the title's occurrences.
  {
    auto q = novaQuery(QStringLiteral(
        "SELECT NVL(SUM(H.COMPLEMENTO_NUMERICO), 0) FROM ZORDA_FIN.HISTORICO_OCORRENCIA H"
        " JOIN ZORDA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A'"
        " AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1"));
    q->paramByName(QStringLiteral("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
    q->open();
    // The database's sum taken as the decimal of its parts (0.57 and 1.13 are 1.70).
    const zorda::data::Currency abatimento = q->field(0).asCurrency();
    if (campo("ABATIMENTO").isNull() || campo("ABATIMENTO").asCurrency() != abatimento)
      campo("ABATIMENTO").setAsCurrency(abatimento);
  }
  // 10. Company and collecting company permitted.
  {
    auto permitida = [](const QVariant& empresa) {
      auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :EMPRESA"));
      q->paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
      q->open();
      return q->field(0).asInteger() > 0;
    };
    if (!permitida(campo("CODIGO_EMPRESA").value()))
      recusa("Empresa não permitida para este usuário! ", TMsgDlgType::mtError);
    if (!permitida(campo("CODIGO_EMPRESA_LOCAL").value()))
      recusa("Local de Cobrança não permitido para este usuário! ", TMsgDlgType::mtError);
  }
  // 11. A discount needs its limit date.
  if (campo("DESCONTO").asFloat() != 0 && campo("DATA_DESCONTO").isNull()) {
    MessageDlg(texto("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (editor_ && editor_->isVisible() && editor_->DBDateEdit4->isEnabled())
      editor_->DBDateEdit4->setFocus();
    Abort();
  }
  // 12. The species allowed to the user.
  {
    auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.ESPECIE_TITULO_USUARIO WHERE SEQUENCIAL_ESPECIE_TITULO = :ESPECIE"
                                      " AND USUARIO = UPPER(TRIM(USER))"));
    q->paramByName(QStringLiteral("ESPECIE")).setValue(campo("SEQUENCIAL_ESPECIE_TITULO").value());
    q->open();
    if (q->field(0).asInteger() == 0) {
      MessageDlg(texto("Espécie de título não permitida para o usuário! Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      if (editor_ && editor_->isVisible() && editor_->DBEdit15->isEnabled())
        editor_->DBEdit15->setFocus();
      Abort();
    }
  }
  // 13.
  campo("TIPO_DESCONTO").setValue(campo("DESC_TIPO_DESCONTO").asString() == u"%" ? QStringLiteral("P") : QStringLiteral("V"));
  // 14. The emission window of titles typed by hand.
  if (habilitarDataEmissao(ds)) {
    const QDate hoje = QDate::currentDate();
    const QDate inicio = hoje.addDays(-diasEmissaoTituloAvulso());
    const QDate emissao = campo("DATA_EMISSAO").asDateTime().date();
    if (!emissao.isValid() || emissao < inicio || emissao > hoje) {
      MessageBox(texto("Data de Emissão não permitida!") + u'\r' + QStringLiteral(" Informe uma data entre ") +
                     inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") + hoje.toString(QStringLiteral("dd/MM/yyyy")),
                 texto("Atenção"), MB_ICONWARNING);
      Abort();
    }
    if (editor_) {
      editor_->DBDateEdit1->setEnabled(false);
      AjustaCampoEdicao(editor_->DBDateEdit1, 0);
    }
  }
  // 15. The payee's account between the supplier's and the payee's entities.
  if (campo("CODIGO_FAVORECIDO").asFloat() <= 0) {
    campo("ID_CONTA_CORRENTE_ENTIDADE").setValue(QVariant());
  } else {
    auto q = novaQuery(QStringLiteral(
        "SELECT MIN(C.ID_CONTA_CORRENTE_ENTIDADE) FROM ZORDA_FIN.CONTA_CORRENTE_ENTIDADE C"
        " WHERE C.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM ZORDA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)"
        " AND C.ID_ENTIDADE_FAVORECIDO = (SELECT F.ID_ENTIDADE FROM ZORDA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FAVORECIDO)"));
    q->paramByName(QStringLiteral("FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
    q->paramByName(QStringLiteral("FAVORECIDO")).setValue(campo("CODIGO_FAVORECIDO").value());
    q->open();
    campo("ID_CONTA_CORRENTE_ENTIDADE").setValue(q->field(0).value());
  }
  // 16. The payee of an approved title stays.
  if (ds.state() == DataSetState::Edit) {
    auto q = novaQuery(QStringLiteral("SELECT CODIGO_FAVORECIDO, SITUACAO_APROVACAO FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    q->paramByName(QStringLiteral("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
    q->open();
    if (!q->isEmpty() && q->field(1).asString() == u"A" &&
        (q->field(0).isNull() != campo("CODIGO_FAVORECIDO").isNull() || q->field(0).asFloat() != campo("CODIGO_FAVORECIDO").asFloat()))
      recusa("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!",
             TMsgDlgType::mtError);
  }
}

void TF_Titulo_Pagar::regrasOrigem() {
  if (!editor_)
    return;
  TDBRadioGroup* rg = editor_->RG_Origem;
  const bool academico = RetornaConfig(QStringLiteral("utiliza_academico")).toInt() == 1;
  // These rules only take items away; what the editor's show disabled stays disabled. Without the
  // academic module the fifth item, the one taken away first, is "Conversão" itself.
  if (Q_TituloPagar.fieldByName(QStringLiteral("ORIGEM")).asString() != u"O")
    rg->setItemEnabled(editor_->itemConversao(), false);
  else
    rg->setEnabled(false);
  rg->setItemEnabled(academico ? editor_->itemFolhaPagamento() : editor_->itemConversao(), false);
  rg->setItemEnabled(2, editor_->AdiantamentoFornecedorDetalhe);
  editor_->desabilita_origem_avulso();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(DataSet& ds) {
  if (editor_)
    editor_->GeraCustoTituloPagar();
  if (editor_ && RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1 &&
      !ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull()) {
    editor_->DBEdit20->setReadOnly(true);
    AjustaCampoEdicao(editor_->DBEdit20, 0);
    editor_->b_Empresa->setEnabled(false);
  }
  regrasOrigem();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(DataSet& ds) {
  ds.fieldByName(QStringLiteral("VALOR_LIQUIDO")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
  regrasOrigem();
  auto q = novaQuery(QStringLiteral(
      "SELECT SITUACAO_APROVACAO, DECODE(SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado'),"
      " DATA_VENCIMENTO FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
  q->paramByName(QStringLiteral("CHAVE")).setValue(ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->open();
  if (q->isEmpty())
    return;
  ds.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).setValue(q->field(0).value());
  ds.fieldByName(QStringLiteral("SITUACAO")).setValue(q->field(1).value());
  if (ds.fieldByName(QStringLiteral("DATA_VENCIMENTO")).value() != q->field(2).value())
    ds.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(q->field(2).value());
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(DataSet& ds) {
  static const QStringList porTela = {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("O")};
  if (v_origem != u"O" && porTela.contains(ds.fieldByName(QStringLiteral("ORIGEM")).asString()))
    recusa("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!",
           TMsgDlgType::mtInformation);
  if (RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
    return;
  auto q = novaQuery(QStringLiteral("SELECT SUM(DECODE(TIPO, 'A', 1, 0)), SUM(DECODE(TIPO, 'V', 1, 0)), SUM(DECODE(TIPO, 'R', 1, 0))"
                                    " FROM ZORDA_FIN.TITULO_PAGAR_APROVACAO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
  q->paramByName(QStringLiteral("CHAVE")).setValue(ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->open();
  if (q->field(0).asInteger() > 0)
    recusa("Atenção! Não é permitido excluir um título já aprovado!", TMsgDlgType::mtInformation);
  if (q->field(1).asInteger() > 0)
    recusa("Atenção! Não é permitido excluir um título já vistado!", TMsgDlgType::mtInformation);
  if (q->field(2).asInteger() > 0)
    recusa("Atenção! Não é permitido excluir um título reprovado!", TMsgDlgType::mtInformation);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterScroll(DataSet& ds) {
  if (!editor_)
    return;
  const zorda::data::Field& ordem = ds.fieldByName(QStringLiteral("ID_ORDEM_VENDA"));
  editor_->lblOrdemVenda->setText(ordem.isNull() ? QString()
                                                 : valorDe(QStringLiteral("ZORDA_VEN.ORDEM_VENDA"), QStringLiteral("DESCRICAO"),
                                                                QStringLiteral("ID_ORDEM_VENDA"), ordem.asString())
                                                       .toString());
}

// ---------------------------------------------------------------- listing

void TF_Titulo_Pagar::B_PrintClick(TComponent* Sender) {
  if (Sender != B_Print)
    return;
  using zorda::printing::ReportItem;
  zorda::printing::Report r;
  r.title = QStringLiteral("Listagem de Títulos a Pagar");
  r.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
  zorda::data::DataSetRowSource linhas(Q_TituloPagar);
  r.data = &linhas;
  if (!logotipoCarregado_) {
    logotipo_ = CarregaLogotipo();
    logotipoCarregado_ = true;
  }
  r.pageHeader.height = 24;
  if (!logotipo_.isNull())
    r.pageHeader.add(ReportItem::picture(QStringLiteral("Logo"), QRectF(0, 0, 30, 15), logotipo_));
  r.pageHeader.add(ReportItem::label(QStringLiteral("Titulo"), QRectF(40, 0, 120, 6), r.title));
  double x = 40;
  for (TCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
    if (!c->Checked())
      continue;
    r.pageHeader.add(ReportItem::label(c->Name(), QRectF(x, 8, 25, 5), c->Caption()));
    x += 26;
  }
  r.pageHeader.add(ReportItem::label(QStringLiteral("Empresa"), QRectF(40, 14, 120, 5),
                                     QStringLiteral("Empresa: ") + Combo_Empresa->Text()));
  struct Coluna {
    const char *titulo, *campo;
    double x, largura;
    bool valor;
  };
  const Coluna colunas[] = {{"Emp.", "CODIGO_EMPRESA", 0, 9, false},          {"Chave", "SEQUENCIAL_TITULO_PAGAR", 9, 15, false},
                            {"Esp.", "CODIGO_ESPECIE", 24, 10, false},        {"Número", "NUMERO_TITULO", 34, 20, false},
                            {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 54, 46, false}, {"Emissão", "DATA_EMISSAO", 100, 17, false},
                            {"Vencimento", "DATA_VENCIMENTO", 117, 17, false}, {"Vr. Original", "VALOR", 134, 16, true},
                            {"Vr. Aberto", "VALOR_ABERTO", 150, 16, true},    {"Vr. Atualizado", "VALOR_ATUALIZADO", 166, 16, true},
                            {"Vr.Pago", "VALOR_PAGO", 182, 15, true}};
  r.columnHeader.height = 6;
  r.detail.height = 5;
  r.summary.height = 7;
  const QString formato = QStringLiteral("##,##0.00");
  r.summary.add(ReportItem::label(QStringLiteral("Total"), QRectF(100, 1, 30, 5), QStringLiteral("Total")));
  for (const Coluna& c : colunas) {
    const QString titulo = QString::fromUtf8(c.titulo), campo = QLatin1String(c.campo);
    ReportItem t = ReportItem::label(QStringLiteral("T_") + campo, QRectF(c.x, 0, c.largura, 5), titulo);
    ReportItem d = ReportItem::dataField(campo, QRectF(c.x, 0, c.largura, 5), campo, c.valor ? formato : QString());
    if (c.valor) {
      t.alignment = d.alignment = Qt::AlignRight | Qt::AlignTop;
      // The column's sum on the rows' own decimals (an updated value of a foreign title holds six),
      // rounded once by the mask half away from zero, as each row shows its own.
      ora::Exact soma;
      for (Q_TituloPagar.first(); !Q_TituloPagar.eof(); Q_TituloPagar.next())
        soma += ora::Exact::fromNumber(Q_TituloPagar.fieldByName(campo).asFloat());
      const std::optional<qint64> unidades = soma.unitsAt(soma.scale());
      ReportItem s = ReportItem::label(QStringLiteral("S_") + campo, QRectF(c.x, 1, c.largura, 5),
                                       unidades ? zorda::printing::formatScaled(*unidades, soma.scale(), formato)
                                                : zorda::printing::formatNumber(soma.toDouble(), formato));
      s.alignment = Qt::AlignRight | Qt::AlignTop;
      r.summary.add(s);
    }
    r.columnHeader.add(t);
    r.detail.add(d);
  }
  r.pageFooter.height = 6;
  r.pageFooter.add(ReportItem::label(QStringLiteral("Sistema"), QRectF(0, 0, 60, 5), QStringLiteral("ZORDA - Sistemas Corporativos")));
  r.pageFooter.add(ReportItem::label(QStringLiteral("LEmissao"), QRectF(62, 0, 16, 5), QStringLiteral("Emissão:")));
  r.pageFooter.add(ReportItem::system(QStringLiteral("Emissao"), QRectF(78, 0, 40, 5), zorda::printing::SystemField::DateTime));
  r.pageFooter.add(ReportItem::system(QStringLiteral("Pagina"), QRectF(120, 0, 20, 5), zorda::printing::SystemField::PageNumber));
  r.pageFooter.add(ReportItem::label(QStringLiteral("Usuario"), QRectF(142, 0, 55, 5), QStringLiteral("Usuário: ") + RetornaUsuario()));
  // The grid is not repainted while the report walks its rows.
  Q_TituloPagar.disableControls();
  try {
    r.preview();
  } catch (...) {
    Q_TituloPagar.enableControls();
    throw;
  }
  Q_TituloPagar.enableControls();
}

void TF_Titulo_Pagar::B_ReciboClick(TComponent* Sender) {
  if (Q_TituloPagar.isEmpty())
    return;
  if (DBGrid1->SelectedRowCount() == 0 || !DBGrid1->rowSelected(DBGrid1->rowOfRecNo(Q_TituloPagar.recNo()))) {
    MessageDlg(texto("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    DBGrid1->setFocus();
    return;
  }
  const int atual = Q_TituloPagar.recNo();
  LimpaClausulaIn(0);
  DBGrid1->forEachSelected([this] { InsereClausulaIn(0, Q_TituloPagar.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat()); });
  Q_TituloPagar.setRecNo(atual);
  F_Titulo_Pagar_DataPagamento->imprime(RetornaConfig(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString(),
                                        Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                        Q_TituloPagar.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat(),
                                        Q_TituloPagar.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), Sender == B_Recibo);
}

void sobreListaNoTitulo(const QString& titulo, const std::function<void(TF_Titulo_Pagar&)>& usa) {
  auto* lista = zorda::ui::create<TF_Titulo_Pagar>(TApplication::current());
  F_Titulo_Pagar = lista;
  struct Libera {
    TF_Titulo_Pagar* l;
    ~Libera() {
      F_Titulo_Pagar = nullptr;
      l->Free();
    }
  } libera{lista};
  lista->Q_Empresa.open();
  zorda::data::Query& q = lista->Q_TituloPagar;
  q.paramByName(QStringLiteral("EMPRESA")).setValue(0);
  q.paramByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
  for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
    q.paramByName(QString::fromLatin1(s)).setValue(QStringLiteral("S"));
  q.paramByName(QStringLiteral("CHAVE")).setValue(screenKeyNumber(titulo));
  q.open();
  if (q.isEmpty())
    throw Error(texto("Título a pagar %1 não encontrado.").arg(titulo));
  usa(*lista);
}

void NovoTituloPagarDevolucao(zorda::ui::TComponent* owner, double empresa, double fornecedor, double valor,
                              const std::function<void(double chave)>& aposEditor) {
  TF_Titulo_Pagar* lista = zorda::ui::create<TF_Titulo_Pagar>(owner);
  F_Titulo_Pagar = lista;
  double chaveInserida = 0;
  try {
    lista->Q_Empresa.open();
    zorda::data::Query& q = lista->Q_TituloPagar;
    q.close();
    q.paramByName(QStringLiteral("EMPRESA")).setValue(lista->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    q.paramByName(QStringLiteral("CHAVE")).setValue(0);
    q.open();
    lista->utiliza_devolucao = 1;
    lista->v_EmpresaDevolucao = empresa;
    lista->v_ClienteDevolucao = fornecedor;
    lista->v_ValorDevolucao = valor;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(false);
    q.insert();
    chaveInserida = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    F_Titulo_Pagar_Detalhe->ShowModal();
    aposEditor(chaveInserida);
  } catch (...) {
    F_Titulo_Pagar = nullptr;
    lista->Free();
    throw;
  }
  F_Titulo_Pagar = nullptr;
  lista->Free();
}

namespace {

// The payables list as a user opens it: every title of the companies they may see; the user then
// picks the row.
const ScreenRegistration registroLista({QStringLiteral("TF_Titulo_Pagar"), {}, {}, [](const QStringList&) {
                                         auto* lista = zorda::ui::create<TF_Titulo_Pagar>(TApplication::current());
                                         F_Titulo_Pagar = lista;
                                         struct Libera {
                                           ~Libera() { F_Titulo_Pagar = nullptr; }
                                         } libera;
                                         showModalAndFree(lista);
                                       }});

// As the inbound-invoice header editor and the goods-return wizard use it: the list unseen, opened on
// one title (the demo's first) or on every title of the company, the editor modal on that title.
const ScreenRegistration registro({QStringLiteral("TF_Titulo_Pagar_Detalhe"),
                                   {QStringLiteral("SEQUENCIAL_TITULO_PAGAR")},
                                   {QStringLiteral("700001")},
                                   [](const QStringList& k) {
                                     sobreListaNoTitulo(k[0], [](TF_Titulo_Pagar& lista) { lista.B_AlteraClick(lista.B_Altera); });
                                   }});

}  // namespace

}  // namespace zorda::finance::payables
