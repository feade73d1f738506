#pragma once
// The pattern of a list screen with its editor: TF_ExemploCliente (a first-series browse form over
// ZORDA.EXEMPLO_CLIENTE) and TF_ExemploClienteDetalhe (its record editor, with a child grid of
// contacts that writes each row at once). A later screen copies this shape: the browse form owns the
// cached-update query and its update statements, creates the editor in FormCreate and hands the query
// to the editor's entry points; the editor binds its controls to the browse form's data source.

#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid2.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/datasource.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <QVBoxLayout>

namespace exemplo {

using namespace zorda::framework;
using namespace zorda::ui;
namespace data = zorda::data;

class TF_ExemploClienteDetalhe : public TF_DetailGrid2 {
 public:
  TF_ExemploClienteDetalhe(TComponent* owner, data::DataSource* dsCliente) : TF_DetailGrid2(owner, QStringLiteral("F_ExemploClienteDetalhe")) {
    setCaption(QStringLiteral("Cliente"));
    auto* layout = new QVBoxLayout(ClientArea);
    E_Nome = new TDBEdit(this, ClientArea, QStringLiteral("E_Nome"));
    E_Nome->setDataSource(dsCliente);
    E_Nome->setDataField(QStringLiteral("NOME"));
    E_Cidade = new TDBEdit(this, ClientArea, QStringLiteral("E_Cidade"));
    E_Cidade->setDataSource(dsCliente);
    E_Cidade->setDataField(QStringLiteral("CIDADE"));
    B_Contato = new TSpeedButton(this, ClientArea, QStringLiteral("B_Contato"), QStringLiteral("&Contato"));
    DBGridContatos = new TDBGrid(this, ClientArea, QStringLiteral("DBGridContatos"));
    DBGridContatos->PopupMenu = PopupMenu2;
    for (QWidget* w : std::initializer_list<QWidget*>{E_Nome, E_Cidade, B_Contato, DBGridContatos})
      layout->addWidget(w);
    // Contacts: no cached updates, each posted or deleted row reaches the database at once.
    Q_Contato.sql().setText(QStringLiteral(
        "SELECT ID_CONTATO, ID_CLIENTE, NOME, TELEFONE FROM ZORDA.EXEMPLO_CLIENTE_CONTATO WHERE ID_CLIENTE = :ID_CLIENTE"));
    UPD_Contato.insertSql().setText(QStringLiteral(
        "INSERT INTO ZORDA.EXEMPLO_CLIENTE_CONTATO (ID_CONTATO, ID_CLIENTE, NOME, TELEFONE) VALUES (:ID_CONTATO, :ID_CLIENTE, :NOME, :TELEFONE)"));
    UPD_Contato.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA.EXEMPLO_CLIENTE_CONTATO WHERE ID_CONTATO = :OLD_ID_CONTATO"));
    Q_Contato.setUpdateObject(&UPD_Contato);
    DBGridContatos->setDataSource(&DS_Contato);
    Adiciona1->OnClick = [this](TComponent*) { AdicionaContato(QStringLiteral("Novo contato")); };
    B_Contato->OnClick = Adiciona1->OnClick;
  }
  ~TF_ExemploClienteDetalhe() override { destroyComponents(); }
  const char* className() const override { return "TF_ExemploClienteDetalhe"; }

  TDBEdit* E_Nome;
  TDBEdit* E_Cidade;
  TSpeedButton* B_Contato;
  TDBGrid* DBGridContatos;
  data::Query Q_Contato;
  data::DataSource DS_Contato{&Q_Contato};
  data::UpdateSql UPD_Contato;

  void FormCreate(TComponent* Sender) override {
    FirstTabField = E_Nome;
    TF_DetailGrid2::FormCreate(Sender);
    OnCommit = [](bool) {};  // dependent rows of a save or delete would be written here
  }
  void FormShow(TComponent* Sender) override {
    TF_DetailGrid2::FormShow(Sender);
    Q_Contato.close();
    Q_Contato.setConnection(&DataModule_Library->Database1);
    Q_Contato.paramByName(QStringLiteral("ID_CLIENTE")).setValue(MainTable->fieldByName(QStringLiteral("ID_CLIENTE")).value());
    Q_Contato.open();
  }
  void Novo() override {
    TF_DetailGrid2::Novo();
    MainTable->fieldByName(QStringLiteral("ID_CLIENTE")).setValue(ProximoSequencial(QStringLiteral("ZORDA.SQ_EXEMPLO_CLIENTE")));
    MainTable->fieldByName(QStringLiteral("ATIVO")).setValue(1);
  }
  // A child row is written at once; a main row being inserted is saved first and put back in edit.
  void AdicionaContato(const QString& nome) {
    if (MainTable->state() == data::DataSetState::Insert || MainTable->updatesPending()) {
      Grava();
      Altera();
    }
    Q_Contato.append();
    Q_Contato.fieldByName(QStringLiteral("ID_CONTATO")).setValue(ProximoSequencial(QStringLiteral("ZORDA.SQ_EXEMPLO_CLIENTE")));
    Q_Contato.fieldByName(QStringLiteral("ID_CLIENTE")).setValue(MainTable->fieldByName(QStringLiteral("ID_CLIENTE")).value());
    Q_Contato.fieldByName(QStringLiteral("NOME")).setAsString(nome);
    Q_Contato.post();
  }
};

class TF_ExemploCliente : public TF_EntryGrid2 {
 public:
  explicit TF_ExemploCliente(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_ExemploCliente")) {
    setCaption(QStringLiteral("Clientes"));
    auto* layout = new QVBoxLayout(ClientArea);
    DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
    layout->addWidget(DBGrid1);
    Q_Cliente.setConnection(&DataModule_Library->Database1);
    Q_Cliente.setCachedUpdates(true);
    Q_Cliente.sql().setText(QStringLiteral(
        "SELECT ID_CLIENTE, NOME, CIDADE, ATIVO, DATA_CADASTRO, LIMITE_CREDITO FROM ZORDA.EXEMPLO_CLIENTE"));
    UPD_Cliente.modifySql().setText(QStringLiteral(
        "UPDATE ZORDA.EXEMPLO_CLIENTE SET NOME = :NOME, CIDADE = :CIDADE, ATIVO = :ATIVO WHERE ID_CLIENTE = :OLD_ID_CLIENTE"));
    UPD_Cliente.insertSql().setText(QStringLiteral(
        "INSERT INTO ZORDA.EXEMPLO_CLIENTE (ID_CLIENTE, NOME, CIDADE, ATIVO) VALUES (:ID_CLIENTE, :NOME, :CIDADE, :ATIVO)"));
    UPD_Cliente.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA.EXEMPLO_CLIENTE WHERE ID_CLIENTE = :OLD_ID_CLIENTE"));
    Q_Cliente.setUpdateObject(&UPD_Cliente);
    DBGrid1->setDataSource(&DS_Cliente);
    DBGrid1->OnTitleClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::OnCliqueTitulo);
    B_Novo->OnClick = [this](TComponent*) { F_Detalhe->NovoRegistro(MainTable); };
    B_Print->setEnabled(true);
  }
  ~TF_ExemploCliente() override { destroyComponents(); }
  const char* className() const override { return "TF_ExemploCliente"; }

  TDBGrid* DBGrid1;
  data::Query Q_Cliente;
  data::DataSource DS_Cliente{&Q_Cliente};
  data::UpdateSql UPD_Cliente;
  TF_ExemploClienteDetalhe* F_Detalhe = nullptr;

  void FormCreate(TComponent* Sender) override {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_Cliente;
    F_Detalhe = zorda::ui::create<TF_ExemploClienteDetalhe>(this, &DS_Cliente);
  }
  void B_AlteraClick(TComponent* Sender) override {
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_Detalhe->AlteraRegistro(MainTable);
  }
  void B_ExcluiClick(TComponent* Sender) override {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_Detalhe->ExcluiRegistro(MainTable);
  }
  void B_PrintClick(TComponent* Sender) override {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
  }
};

}  // namespace exemplo
