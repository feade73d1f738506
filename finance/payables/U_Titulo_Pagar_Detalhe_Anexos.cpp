#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "finance/payables/AnexoArquivo.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Titulo_Pagar_Detalhe_Anexos> F_Titulo_Pagar_Detalhe_Anexos;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

zorda::data::Connection* base() { return DataModule_Library ? &DataModule_Library->Database1 : nullptr; }

}  // namespace

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner, zorda::data::DataSource* ds)
    : TF_DetailGrid5(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos")) {
  setCaption(texto("Título Pagar Detalhe Anexos"));
  auto* grade = new QGridLayout(ClientArea);
  DBEditArquivo = new TDBEdit(this, ClientArea, QStringLiteral("DBEditArquivo"));
  DBEditArquivo->setDataSource(ds);
  DBEditArquivo->setDataField(QStringLiteral("NOME_ARQUIVO"));
  DBEditArquivo->setReadOnly(true);
  B_Anexo = new TSpeedButton(this, ClientArea, QStringLiteral("B_Anexo"), QStringLiteral("..."));
  DBEditDescricao = new TDBEdit(this, ClientArea, QStringLiteral("DBEditDescricao"));
  DBEditDescricao->setDataSource(ds);
  DBEditDescricao->setDataField(QStringLiteral("DESCRICAO"));
  DBEditDescricao->setMaxLength(250);
  grade->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblArquivo"), QStringLiteral("Arquivo")), 0, 0);
  grade->addWidget(DBEditArquivo, 0, 1);
  grade->addWidget(B_Anexo, 0, 2);
  grade->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblDescricao"), texto("Descrição")), 1, 0);
  grade->addWidget(DBEditDescricao, 1, 1, 1, 2);
  using H = TF_Titulo_Pagar_Detalhe_Anexos;
  B_Anexo->OnClick = bindHandler<H>(this, &H::B_AnexoClick);
  DBEditArquivo->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3 && B_Anexo->isEnabled()) {
      key = 0;
      B_Anexo->Click();
    }
  };
  FirstTabField = DBEditArquivo;
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() { destroyComponents(); }

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(TComponent* Sender) {
  arquivoAnexado.clear();
  FirstTabField = DBEditArquivo;
  TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(TComponent* Sender) {
  if (DBEditArquivo->isEnabled() && DBEditArquivo->isVisible())
    DBEditArquivo->setFocus();
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(TComponent*) {
  FileDialogRequest pedido;
  pedido.filter = QStringLiteral("*.*|*.*");
  QStringList escolhidos;
  if (!MessageService::instance().fileDialog(pedido, escolhidos) || escolhidos.isEmpty() || !MainTable)
    return;
  arquivoAnexado = escolhidos.first();
  if (DBEditDescricao->isEnabled() && DBEditDescricao->isVisible())
    DBEditDescricao->setFocus();
  if (MainTable->state() != DataSetState::Edit && MainTable->state() != DataSetState::Insert)
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("NOME_ARQUIVO")).setValue(QFileInfo(arquivoAnexado).fileName());
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada")) {
  setCaption(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
  auto* layout = new QVBoxLayout(ClientArea);
  cxGridAnexos = new TDBGrid(this, ClientArea, QStringLiteral("cxGridAnexos"));
  cxGridAnexos->setDataSource(&DS_NotaEntradaAnexos);
  TColumn arquivo = readOnlyColumn("NOME_ARQUIVO", "Arquivo", 200);
  arquivo.CellButton = true;
  TColumn descricao = readOnlyColumn("DESCRICAO", "Descrição", 300);
  descricao.Memo = true;
  cxGridAnexos->setColumns({readOnlyColumn("ORIGEM", "Origem", 160), descricao, arquivo});
  cxGridAnexos->ReadOnly = true;
  cxGridAnexos->OnCellButtonClick = [this](TComponent*, int coluna) {
    if (coluna == 2)
      AbreArquivo();
  };
  layout->addWidget(cxGridAnexos);
  Q_NotaEntradaAnexos.setConnection(base());
  // The invoice's own files; its titles' when it has no split due dates (cattle settlements' aside);
  // the titles of its split due dates; the titles paying a cattle settlement of the invoice.
  Q_NotaEntradaAnexos.sql().setText(texto(
      "SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO"
      " FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS A WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
      " UNION ALL"
      " SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_TITULO_PAGAR_ANEXOS"
      " FROM ZORDA_FIN.TITULO_PAGAR_ANEXOS A JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR"
      " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
      " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"
      " AND NOT EXISTS (SELECT 1 FROM ZORDA_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
      " UNION ALL"
      " SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_TITULO_PAGAR_ANEXOS"
      " FROM ZORDA_MAT.VENCIMENTOS_NOTA V JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"
      " JOIN ZORDA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
      " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
      " UNION ALL"
      " SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_TITULO_PAGAR_ANEXOS"
      " FROM ZORDA_PEC.ACERTO_FORMA_PAGAMENTO F JOIN ZORDA_PEC.ACERTO AC ON AC.ID_ACERTO = F.ID_ACERTO"
      " JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"
      " JOIN ZORDA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
      " WHERE EXISTS (SELECT 1 FROM ZORDA_PEC.ACERTO_NOTA_FISCAL N WHERE N.ID_ACERTO = AC.ID_ACERTO"
      " AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"));
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() { destroyComponents(); }

bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::abre(const QVariant& sequencialNotaEntrada) {
  Q_NotaEntradaAnexos.close();
  Q_NotaEntradaAnexos.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencialNotaEntrada);
  Q_NotaEntradaAnexos.open();
  return !Q_NotaEntradaAnexos.isEmpty();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreArquivo() {
  if (!Q_NotaEntradaAnexos.isActive() || Q_NotaEntradaAnexos.isEmpty())
    return;
  const bool daNota = Q_NotaEntradaAnexos.fieldByName(QStringLiteral("TIPO")).asString() == u"N";
  auto q = novaQuery(daNota ? QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID")
                            : QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ZORDA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID"));
  q->paramByName(QStringLiteral("ID")).setValue(Q_NotaEntradaAnexos.fieldByName(QStringLiteral("ID_ANEXO")).value());
  q->open();
  if (q->isEmpty())
    return;
  abreArquivoAnexo(q->field(0).asString(), q->field(1).asBytes());
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada")) {
  setCaption(texto("Vencimentos da Nota de Entrada"));
  auto* layout = new QVBoxLayout(ClientArea);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DS_VencimentosNotaEntrada);
  std::vector<TColumn> colunas{readOnlyColumn("ORIGEM", "Origem", 120),          readOnlyColumn("SEQUENCIAL_TITULO_PAGAR", "Chave", 70),
                               readOnlyColumn("CODIGO_ESPECIE", "Espécie", 60),   readOnlyColumn("NUMERO_TITULO", "Número Título", 110),
                               readOnlyColumn("DATA_EMISSAO", "Emissão", 80),     readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80),
                               readOnlyColumn("VALOR", "Valor", 90),              readOnlyColumn("VALOR_ABERTO", "Aberto", 90),
                               readOnlyColumn("VALOR_LIQUIDADO", "Liquidado", 90)};
  for (size_t i = 6; i < colunas.size(); ++i)
    colunas[i].DisplayFormat = QStringLiteral(",0.00");
  DBGrid1->setColumns(std::move(colunas));
  DBGrid1->ReadOnly = true;
  layout->addWidget(DBGrid1);
  Q_VencimentosNotaEntrada.setConnection(base());
  // A title that carries the invoice's key counts while the invoice has no split due dates: once it
  // has, those are its titles.
  const QString colunasTitulo = texto(
      "SELECT DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos', 'D', 'Outras Despesas',"
      " 'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento') ORIGEM, T.SEQUENCIAL_TITULO_PAGAR,"
      " E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,"
      " ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_ABERTO,"
      " ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO"
      " FROM ZORDA_FIN.TITULO_PAGAR T LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO");
  Q_VencimentosNotaEntrada.sql().setText(
      QStringLiteral("SELECT * FROM (") + colunasTitulo +
      QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.VENCIMENTOS_NOTA V"
                     " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA OR V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) UNION ") +
      colunasTitulo +
      QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM ZORDA_MAT.VENCIMENTOS_NOTA V"
                     " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)) ORDER BY DATA_EMISSAO, DATA_VENCIMENTO"));
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() { destroyComponents(); }

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_VencimentosNotaEntrada.close();
  Q_VencimentosNotaEntrada.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(pb_Sequencial_Nota_Entrada);
  Q_VencimentosNotaEntrada.open();
}

}  // namespace zorda::finance::payables

namespace zorda::finance::payables {

namespace {

// As the payable editor opens them: "&Adiciona" of a title's attachments (the list unseen on the
// title), and the two viewers of an inbound invoice.
const ScreenRegistration registroAnexos({QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos"),
                                         {QStringLiteral("SEQUENCIAL_TITULO_PAGAR")},
                                         {QStringLiteral("700002")},
                                         [](const QStringList& k) {
                                           sobreListaNoTitulo(k[0], [](TF_Titulo_Pagar& lista) {
                                             TF_Titulo_Pagar_Detalhe* editor = lista.editor();
                                             editor->reabreAnexos();
                                             lista.Q_TituloPagar.edit();
                                             editor->B_AdicionaAnexosClick(editor->B_AdicionaAnexos);
                                             lista.Q_TituloPagar.cancel();
                                           });
                                         }});
const ScreenRegistration registroAnexosNota({QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"),
                                             {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")},
                                             {QStringLiteral("1001")},
                                             [](const QStringList& k) {
                                               auto* visor = zorda::ui::create<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(TApplication::current());
                                               if (!visor->abre(k[0])) {
                                                 visor->Free();
                                                 MessageDlg(texto("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), TMsgDlgType::mtWarning,
                                                            TMsgDlgBtn::mbOK);
                                                 return;
                                               }
                                               showModalAndFree(visor);
                                             }});
const ScreenRegistration registroVencimentos({QStringLiteral("TF_Titulo_Pagar_Vencimentos_Notas_Entrada"),
                                              {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")},
                                              {QStringLiteral("1001")},
                                              [](const QStringList& k) {
                                                auto* visor = zorda::ui::create<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(TApplication::current());
                                                visor->pb_Sequencial_Nota_Entrada = k[0].toInt();
                                                showModalAndFree(visor);
                                              }});

}  // namespace

}  // namespace zorda::finance::payables
