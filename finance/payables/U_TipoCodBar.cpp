#include "finance/payables/U_TipoCodBar.h"

#include "finance/payables/U_Banco.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

bool editando(DataSet& d) { return d.state() == DataSetState::Edit || d.state() == DataSetState::Insert; }

TDBEdit* edit(TComponent* owner, QWidget* parent, zorda::data::DataSource* fonte, const char* nome, const char* campo) {
  auto* e = new TDBEdit(owner, parent, QLatin1String(nome));
  e->setDataSource(fonte);
  e->setDataField(QLatin1String(campo));
  return e;
}

QVariant primeiro(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores) {
  zorda::data::Query q;
  q.setConnection(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, valor] : valores)
    q.paramByName(nome).setValue(valor);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

}  // namespace

// ---------------------------------------------------------------- field editor

TF_Config_Boleto::TF_Config_Boleto(TComponent* owner, zorda::data::DataSource* campos)
    : TF_DetailGrid2(owner, QStringLiteral("F_Config_Boleto")) {
  setCaption(texto("Detalhes Pagamento Eletrônico"));
  resize(480, 260);
  auto* g = new QGridLayout(ClientArea);
  DBEdit_Ordem = edit(this, ClientArea, campos, "DBEdit_Ordem", "ORDEM");
  DBEdit_Campo = edit(this, ClientArea, campos, "DBEdit_Campo", "NOME_CAMPO");
  B_Campo = new TSpeedButton(this, ClientArea, QStringLiteral("B_Campo"), QStringLiteral("..."));
  DBEdit_Descricao = edit(this, ClientArea, campos, "DBEdit_Descricao", "DESCRICAO");
  DBEdit_Posicao = edit(this, ClientArea, campos, "DBEdit_Posicao", "POSICAO");
  DBEdit_Tamanho = edit(this, ClientArea, campos, "DBEdit_Tamanho", "TAMANHO");
  RG_Tipo = new TDBRadioGroup(this, ClientArea, QStringLiteral("RG_Tipo"), QStringLiteral(" Tipo "));
  RG_Tipo->setItems({texto("Código Barra"), texto("Linha Digitável")});
  RG_Tipo->Values = {QStringLiteral("0"), QStringLiteral("1")};
  RG_Tipo->setDataSource(campos);
  RG_Tipo->setDataField(QStringLiteral("TIPO"));
  int l = 0;
  for (auto [r, w] : std::initializer_list<std::pair<const char*, QWidget*>>{{"Ordem", DBEdit_Ordem},
                                                                              {"Campo", DBEdit_Campo},
                                                                              {"Descrição", DBEdit_Descricao},
                                                                              {"Posição", DBEdit_Posicao},
                                                                              {"Tamanho", DBEdit_Tamanho}}) {
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label%1").arg(l + 1), texto(r)), l, 0);
    g->addWidget(w, l++, 1);
  }
  g->addWidget(B_Campo, 1, 2);
  g->addWidget(RG_Tipo, l, 0, 1, 3);
  DBEdit_Campo->OnExit = [this](TComponent* s) { DBEdit_CampoExit(s); };
  DBEdit_Campo->OnKeyDown = [this](TComponent*, int& k, Qt::KeyboardModifiers) {
    if (k == VK_F3 && B_Campo->isEnabled())
      B_Campo->Click();
  };
  B_Campo->OnClick = [this](TComponent* s) { B_CampoClick(s); };
  FirstTabField = DBEdit_Campo;
}

bool TF_Config_Boleto::CampoValido(const QString& nome) {
  return primeiro(QStringLiteral("SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZORDA_FIN'"
                                 " AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' AND COLUMN_NAME = :NOME_CAMPO"),
                  {{QStringLiteral("NOME_CAMPO"), nome}})
             .toInt() > 0;
}

void TF_Config_Boleto::FormShow(TComponent* Sender) {
  FirstTabField = DBEdit_Campo;
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Config_Boleto::DBEdit_CampoExit(TComponent*) {
  if (!MainTable || !MainTable->isActive())
    return;
  const QString nome = MainTable->fieldByName(QStringLiteral("NOME_CAMPO")).asString();
  if (nome.isEmpty())
    return;
  if (!CampoValido(nome)) {
    MessageDlg(texto("Nome de Campo Inválido!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  if (MainTable->state() == DataSetState::Insert && MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString().isEmpty())
    MainTable->fieldByName(QStringLiteral("DESCRICAO")).setValue(nome);
}

void TF_Config_Boleto::B_CampoClick(TComponent*) {
  DBEdit_Campo->setFocus();
  F_PesquisaGlobal->Query.sql().setText(
      texto("SELECT COLUMN_NAME \"Nome do Campo\" FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZORDA_FIN'"
            " AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' ORDER BY COLUMN_NAME"));
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const QVariant v = F_PesquisaGlobal->Open();
  if (!v.isValid() || v.isNull() || !MainTable)
    return;
  if (!editando(*MainTable))
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("NOME_CAMPO")).setValue(v);
}

// ---------------------------------------------------------------- type editor

TF_TipoCodBar::TF_TipoCodBar(TComponent* owner, zorda::data::DataSource* tipos)
    : TF_DetailGrid2(owner, QStringLiteral("F_TipoCodBar")) {
  setCaption(QStringLiteral("Tipo de CodBar"));
  resize(620, 440);
  auto* v = new QVBoxLayout(ClientArea);
  auto* g = new QGridLayout;
  DBEdit_Codigo = edit(this, ClientArea, tipos, "DBEdit_Codigo", "ID_TIPO_CODBAR");
  DBEdit_Codigo->setReadOnly(true);
  DBEdit_Descricao = edit(this, ClientArea, tipos, "DBEdit_Descricao", "DESCRICAO");
  DBCheckBox_Padrao = new TDBCheckBox(this, ClientArea, QStringLiteral("DBCheckBox_Padrao"), texto("Padrão"));
  DBCheckBox_Padrao->ValueChecked = QStringLiteral("1");
  DBCheckBox_Padrao->ValueUnchecked = QStringLiteral("0");
  DBCheckBox_Padrao->setDataSource(tipos);
  DBCheckBox_Padrao->setDataField(QStringLiteral("CODIGO_BARRA_PADRAO"));
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label1"), texto("Código")), 0, 0);
  g->addWidget(DBEdit_Codigo, 0, 1);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label2"), texto("Descrição")), 1, 0);
  g->addWidget(DBEdit_Descricao, 1, 1);
  g->addWidget(DBCheckBox_Padrao, 1, 2);
  v->addLayout(g);

  Q_Campos.setConnection(&DataModule_Library->Database1);
  Q_Campos.setCachedUpdates(true);
  Q_Campos.sql().setText(QStringLiteral(
      "SELECT * FROM ZORDA_FIN.V_CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR ORDER BY TIPO, ORDEM"));
  UPD_Campos.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, ORDEM, DESCRICAO,"
      " NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES (:SEQUENCIAL_CONFIG_BOLETO, :CODIGO_BANCO, :ID_TIPO_CODBAR, :ORDEM,"
      " :DESCRICAO, :NOME_CAMPO, :POSICAO, :TAMANHO, :TIPO)"));
  UPD_Campos.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.CONFIG_BOLETO SET ORDEM = :ORDEM, DESCRICAO = :DESCRICAO, NOME_CAMPO = :NOME_CAMPO,"
      " POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"));
  UPD_Campos.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"));
  Q_Campos.setUpdateObject(&UPD_Campos);
  DBGrid_Campos = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid_Campos"));
  DBGrid_Campos->setDataSource(&DS_Campos);
  DBGrid_Campos->ReadOnly = true;
  // The group (DESCRICAO_TIPO) leads each row: the rows come ordered by it.
  DBGrid_Campos->setColumns({{QStringLiteral("DESCRICAO_TIPO"), QString(), 110},
                             {QStringLiteral("ORDEM"), texto("Ordem"), 50},
                             {QStringLiteral("NOME_CAMPO"), texto("Campo"), 170},
                             {QStringLiteral("DESCRICAO"), texto("Descrição Campo"), 170},
                             {QStringLiteral("POSICAO"), texto("Posição"), 60},
                             {QStringLiteral("TAMANHO"), texto("Tamanho"), 60}});
  v->addWidget(DBGrid_Campos);
  auto* h = new QHBoxLayout;
  B_AdicionaCampo = new TSpeedButton(this, ClientArea, QStringLiteral("B_AdicionaCampo"), texto("Adiciona"));
  B_ModificaCampo = new TSpeedButton(this, ClientArea, QStringLiteral("B_ModificaCampo"), texto("Modifica"));
  B_ExcluiCampo = new TSpeedButton(this, ClientArea, QStringLiteral("B_ExcluiCampo"), texto("Exclui"));
  for (auto* b : {B_AdicionaCampo, B_ModificaCampo, B_ExcluiCampo}) {
    h->addWidget(b);
    b->OnClick = [this](TComponent* s) { B_CampoClick(s); };
  }
  v->addLayout(h);
  DataSet* q = tipos->dataSet();
  q->onNewRecord = [this, q](DataSet&) {
    q->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TIPO_CODBAR")));
    q->fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(F_Banco->Q_Banco.fieldByName(QStringLiteral("CODIGO_BANCO")).value());
    q->fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).setValue(0);
  };
  q->beforePost = [this, q](DataSet&) {
    const bool padrao = DBCheckBox_Padrao->isChecked() || q->fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).asInteger() == 1;
    const QVariant outro = primeiro(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO"
                                                   " AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR AND CODIGO_BARRA_PADRAO = 1"),
                                    {{QStringLiteral("CODIGO_BANCO"), q->fieldByName(QStringLiteral("CODIGO_BANCO")).value()},
                                     {QStringLiteral("ID_TIPO_CODBAR"), q->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value()}});
    if (padrao && outro.toInt() > 0) {
      MessageBox(texto("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                 texto(".:: Informação ::."), MB_ICONINFORMATION);
      Abort();
    }
    if (padrao)
      q->fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).setValue(1);
  };
  Q_Campos.onNewRecord = [this](DataSet&) { Q_CamposNewRecord(); };
  Q_Campos.beforePost = [this](DataSet&) { Q_CamposBeforePost(); };
  FirstTabField = DBEdit_Descricao;
  F_Config_Boleto = zorda::ui::create<TF_Config_Boleto>(this, &DS_Campos);
}

TF_TipoCodBar::~TF_TipoCodBar() { destroyComponents(); }

void TF_TipoCodBar::AbreCampos() {
  Q_Campos.close();
  Q_Campos.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(MainTable->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value());
  Q_Campos.open();
}

void TF_TipoCodBar::FormShow(TComponent* Sender) {
  FirstTabField = DBEdit_Descricao;
  TF_DetailGrid2::FormShow(Sender);
  AbreCampos();
}

void TF_TipoCodBar::Q_CamposNewRecord() {
  const QVariant tipo = MainTable->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value();
  Q_Campos.fieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CONFIG_BOLETO")));
  Q_Campos.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(tipo);
  Q_Campos.fieldByName(QStringLiteral("TIPO")).setValue(0);
  const QVariant maior = primeiro(QStringLiteral("SELECT MAX(ORDEM) FROM ZORDA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = 0"),
                                  {{QStringLiteral("ID_TIPO_CODBAR"), tipo}});
  Q_Campos.fieldByName(QStringLiteral("ORDEM")).setValue(maior.isNull() ? 1 : maior.toInt() + 1);
}

void TF_TipoCodBar::Q_CamposBeforePost() {
  if (!TF_Config_Boleto::CampoValido(Q_Campos.fieldByName(QStringLiteral("NOME_CAMPO")).asString())) {
    MessageDlg(texto("Nome de Campo Inválido!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

void TF_TipoCodBar::B_CampoClick(TComponent* Sender) {
  zorda::data::Query* q = &Q_Campos;
  if (Sender == B_ExcluiCampo) {
    if (Q_Campos.isEmpty())
      return;
    F_Config_Boleto->ExcluiRegistro(q);
    if (MainTable->state() == DataSetState::Browse)
      Altera();
    return;
  }
  if (editando(*MainTable)) {
    Grava();
    Altera();
  }
  const QVariant atual = Q_Campos.isEmpty() ? QVariant() : Q_Campos.fieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).value();
  if (Sender == B_AdicionaCampo)
    F_Config_Boleto->NovoRegistro(q);
  else if (!Q_Campos.isEmpty())
    F_Config_Boleto->AlteraRegistro(q);
  AbreCampos();
  if (atual.isValid() && !atual.isNull())
    Q_Campos.locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), atual);
}

// ---------------------------------------------------------------- copy to another bank

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(TComponent* owner) : TFilter(owner, QStringLiteral("F_Copia_Config_Boleto")) {
  setCaption(texto("Copiar Configuração do Boleto de um Banco para Outro"));
  resize(520, 180);
  auto* g = new QGridLayout(ClientArea);
  Label_BancoOrigem = new TLabel(this, ClientArea, QStringLiteral("Label_BancoOrigem"), QString());
  Label_TipoCodBar = new TLabel(this, ClientArea, QStringLiteral("Label_TipoCodBar"), QString());
  Edit_BancoDestino = new TNumEdit(this, ClientArea, QStringLiteral("Edit_BancoDestino"));
  Edit_BancoDestino->setDecimals(0);
  B_BancoDestino = new TSpeedButton(this, ClientArea, QStringLiteral("B_BancoDestino"), QStringLiteral("..."));
  Label_NomeBancoDestino = new TLabel(this, ClientArea, QStringLiteral("Label_NomeBancoDestino"), QString());
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label1"), texto("Banco Origem")), 0, 0);
  g->addWidget(Label_BancoOrigem, 0, 1, 1, 3);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label2"), texto("Tipo CodBar")), 1, 0);
  g->addWidget(Label_TipoCodBar, 1, 1, 1, 3);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label3"), texto("Banco Destino")), 2, 0);
  g->addWidget(Edit_BancoDestino, 2, 1);
  g->addWidget(B_BancoDestino, 2, 2);
  g->addWidget(Label_NomeBancoDestino, 2, 3);
  Edit_BancoDestino->OnExit = [this](TComponent* s) { Edit_BancoDestinoExit(s); };
  Edit_BancoDestino->OnKeyDown = [this](TComponent*, int& k, Qt::KeyboardModifiers) {
    if (k == VK_F3)
      B_BancoDestino->Click();
  };
  B_BancoDestino->OnClick = [this](TComponent* s) { B_BancoDestinoClick(s); };
  B_OK->OnClick = [this](TComponent* s) { B_OKClick(s); };
}

void TF_Copia_Config_Boleto::Edit_BancoDestinoExit(TComponent*) {
  const double destino = Edit_BancoDestino->Value();
  if (destino == 0) {
    Label_NomeBancoDestino->setCaption(QString());
    return;
  }
  const QVariant nome = RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(), destino);
  Label_NomeBancoDestino->setCaption(nome.isNull() ? QString() : nome.toString());
}

void TF_Copia_Config_Boleto::B_BancoDestinoClick(TComponent*) {
  F_PesquisaGlobal->Query.sql().setText(
      texto("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO WHERE UPPER(NOME) LIKE UPPER(:WordSearch) ORDER BY NOME"));
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (!v.isValid() || v.isNull())
    return;
  Edit_BancoDestino->setValue(v.toDouble());
  Edit_BancoDestinoExit(Edit_BancoDestino);
}

void TF_Copia_Config_Boleto::B_OKClick(TComponent* Sender) {
  const double destino = Edit_BancoDestino->Value();
  if (RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO"), QString(), destino)
          .isNull()) {
    MessageBox(texto("Banco Destino informado (") + Edit_BancoDestino->Text() + texto(") não encontrado !\nInforme um Banco válido!"),
               kAdvertencia, MB_ICONWARNING);
    Edit_BancoDestino->setFocus();
    return;
  }
  auto& db = DataModule_Library->Database1;
  try {
    if (!db.inTransaction())
      db.startTransaction();
    zorda::data::Query q;
    q.setConnection(&db);
    // The copy is never the destination's default: CODIGO_BARRA_PADRAO is not copied.
    q.sql().setText(QStringLiteral(
        "DECLARE\n"
        "  vNovo NUMBER;\n"
        "  vExiste NUMBER;\n"
        "BEGIN\n"
        "  SELECT COUNT(*) INTO vExiste FROM ZORDA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ORIGEM;\n"
        "  IF vExiste > 0 THEN\n"
        "    SELECT ZORDA_FIN.SQ_TIPO_CODBAR.NEXTVAL INTO vNovo FROM DUAL;\n"
        "    INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO)\n"
        "      SELECT vNovo, :DESTINO, DESCRICAO FROM ZORDA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ORIGEM;\n"
        "    FOR C IN (SELECT ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO FROM ZORDA_FIN.CONFIG_BOLETO\n"
        "               WHERE ID_TIPO_CODBAR = :ORIGEM ORDER BY SEQUENCIAL_CONFIG_BOLETO) LOOP\n"
        "      INSERT INTO ZORDA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, ORDEM, DESCRICAO,\n"
        "                                           NOME_CAMPO, POSICAO, TAMANHO, TIPO)\n"
        "        VALUES (ZORDA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, :DESTINO, vNovo, C.ORDEM, C.DESCRICAO, C.NOME_CAMPO, C.POSICAO,\n"
        "                C.TAMANHO, C.TIPO);\n"
        "    END LOOP;\n"
        "  END IF;\n"
        "END;"));
    q.paramByName(QStringLiteral("ORIGEM")).setValue(idTipoCodBarOrigem);
    q.paramByName(QStringLiteral("DESTINO")).setValue(destino);
    q.execSql();
    db.commit();
  } catch (const std::exception& e) {
    MessageBox(texto("Problemas ao Copiar Tipo. Processo Cancelado!\n\n") + exceptionText(e), kAdvertencia, MB_ICONWARNING);
    if (db.inTransaction())
      db.rollback();
  }
  TFilter::B_OKClick(Sender);
}

}  // namespace zorda::finance::payables
