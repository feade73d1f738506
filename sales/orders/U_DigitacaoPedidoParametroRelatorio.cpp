#include "sales/orders/U_DigitacaoPedidoParametroRelatorio.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/printing/displayformat.h"
#include "framework/blocos/blocos.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedido_sql.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::layouts::Alinhamento;
using zorda::layouts::Celula;
using zorda::layouts::Registro;
using zorda::layouts::Tabela;
using zorda::printing::Report;
using zorda::printing::ReportBand;
using zorda::printing::ReportItem;
namespace celulas = zorda::layouts::celulas;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

const char* const avisoCadastro = "* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)";

// The cell ends in column 80: placed at `coluna` and right-aligned over the columns left.
Celula aDireita(Celula c) { return celulas::alinhada(std::move(c), Alinhamento::Direita, 80 - c.coluna + 1); }

QString numero(const Registro& r, const char* campo, const QString& mascara) {
  return zorda::printing::formatNumber(r.numero(QLatin1String(campo)), mascara);
}

// The matrix order: header lines relative to the order's start line (a cell's line plus s).
const Tabela& cabecalhoMatricial() {
  static const Tabela t = [] {
    Tabela c;
    c.push_back(celulas::calculo(1, 2, [](const Registro& r) { return QStringLiteral("PEDIDO ") + r.texto(QStringLiteral("NUMERO_PEDIDO")); }));
    c.push_back(aDireita(celulas::calculo(1, 41, [](const Registro& r) {
      const QVariant d = r.valor(QStringLiteral("DATA_EMISSAO"));
      return QStringLiteral("DATA ") + (d.isNull() ? QString() : d.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    })));
    c.push_back(celulas::fixo(2, 1, QString(80, u'-')));
    c.push_back(celulas::calculo(3, 2, [](const Registro& r) {
      return (QStringLiteral("CLIENTE    ") + r.texto(QStringLiteral("CODIGO_CLIENTE")) + QStringLiteral(" - ") +
              r.texto(QStringLiteral("NOME_CLIENTE")))
          .left(49);
    }));
    c.push_back(celulas::calculo(3, 50, [](const Registro& r) {
      return (QStringLiteral("VENDEDOR ") + r.texto(QStringLiteral("NOME_FANTASIA_REPRESENTANTE"))).left(40);
    }));
    c.push_back(celulas::comPrefixo(celulas::campo(4, 2, "CLIENTE_ENDERECO_NUMERO"), QStringLiteral("ENDERECO   ")));
    c.push_back(celulas::comPrefixo(celulas::campo(4, 50, "CLIENTE_BAIRRO"), QStringLiteral("BAIRRO   ")));
    c.push_back(celulas::calculo(5, 2, [](const Registro& r) {
      return QStringLiteral("CIDADE     ") + r.texto(QStringLiteral("CLIENTE_CIDADE")) + QStringLiteral("-") + r.texto(QStringLiteral("CLIENTE_UF"));
    }));
    c.push_back(celulas::comPrefixo(celulas::campo(5, 50, "FONE_CLIENTE"), QStringLiteral("FONE     ")));
    c.push_back(celulas::calculo(6, 2, [](const Registro& r) {
      return QStringLiteral("COND PAGTO ") + r.texto(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")) + QStringLiteral(" - ") +
             r.texto(QStringLiteral("ESPECIE_COBRANCA"));
    }));
    c.push_back(celulas::fixo(7, 1, QString(80, u'-')));
    c.push_back(celulas::fixo(8, 2, QStringLiteral("PRODUTO")));
    c.push_back(celulas::fixo(8, 10, texto("DESCRIÇÃO")));
    c.push_back(celulas::fixo(8, 52, QStringLiteral("UNID.")));
    c.push_back(celulas::fixo(8, 60, QStringLiteral("QTDE")));
    c.push_back(aDireita(celulas::fixo(8, 70, texto("UNITÁRIO"))));
    c.push_back(celulas::fixo(9, 1, QString(80, u'-')));
    return c;
  }();
  return t;
}

// One item line (its line is the group's current line).
const Tabela& itemMatricial() {
  static const Tabela t = [] {
    Tabela c;
    c.push_back(celulas::campo(0, 2, "CODIGO_PRODUTO"));
    c.push_back(celulas::campo(0, 10, "NOME", 40));
    c.push_back(celulas::campo(0, 52, "TIPO_UNIDADE_MEDIDA_PRODUTO"));
    c.push_back(celulas::calculo(0, 60, [](const Registro& r) { return numero(r, "QUANTIDADE", QStringLiteral(",0.00#")); }));
    c.push_back(aDireita(celulas::calculo(0, 70, [](const Registro& r) {
      return numero(r, "VALOR_UNITARIO", r.numero(QStringLiteral("QTDE_DECIMAL")) < 3 ? QStringLiteral(",0.00#") : QStringLiteral(",0.0000#"));
    })));
    return c;
  }();
  return t;
}

// Places a table whose lines count from the order's start line s.
void imprimeAPartir(zorda::printing::TRDprint& rd, const Tabela& t, const Registro& r, int s) {
  for (const Celula& c : t)
    if (zorda::layouts::celulaImprime(c, r))
      zorda::layouts::imprime(rd, s + c.linha, c.coluna, zorda::layouts::textoDaCelula(c, r));
}

ReportItem com(ReportItem i, const QFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
  i.font = f;
  i.alignment = a;
  return i;
}

}  // namespace

TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(TComponent* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_DigitacaoPedidoParametroRelatorio")) {
  setCaption(texto("Impressão de Pedidos"));
  auto* layout = new QVBoxLayout(ClientArea);
  lbEmpresa = new TLabel(this, ClientArea, QStringLiteral("lbEmpresa"));
  layout->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Empresa")));
  layout->addWidget(lbEmpresa);
  auto* linha = new QHBoxLayout;
  RadioGroup1 = new TRadioGroup(this, ClientArea, QStringLiteral("RadioGroup1"), QStringLiteral("Layout"));
  RadioGroup1->setItems({QStringLiteral("Venda"), QStringLiteral("Venda (Matricial)"), texto("Distribuição")});
  RadioGroup1->setItemIndex(Venda);
  RadioGroup2 = new TRadioGroup(this, ClientArea, QStringLiteral("RadioGroup2"), texto("Formato Página"));
  RadioGroup2->setItems({texto("Contínuo"), texto("Um por Página"), texto("Dois por Página")});
  RadioGroup2->setItemIndex(Continuo);
  linha->addWidget(RadioGroup1);
  linha->addWidget(RadioGroup2);
  layout->addLayout(linha);
  cbNaoImpressos = new TCheckBox(this, ClientArea, QStringLiteral("cbNaoImpressos"), texto("Somente Pedidos não Impressos"));
  layout->addWidget(cbNaoImpressos);
  RadioGroup1->OnClick = [this](TComponent* s) { RadioGroup1Click(s); };
  RadioGroup2->OnClick = [this](TComponent* s) { RadioGroup2Click(s); };
  // Both buttons run the one handler; the button says whether it prints or previews.
  B_Visualiza->OnClick = [this](TComponent* s) { B_ImprimeClick(s); };
  B_Imprime->OnClick = [this](TComponent* s) { B_ImprimeClick(s); };
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Pedidos.setConnection(db);
  Q_ItemPedido.setConnection(db);
  Q_Pedidos.sql().setText(sql::pedidosImpressao());
  Q_ItemPedido.sql().setText(QString::fromUtf8(sql::itensImpressao));
  RDprint1.title = texto("Impressão de Pedidos");
  resize(460, 260);
}

TF_DigitacaoPedidoParametroRelatorio::~TF_DigitacaoPedidoParametroRelatorio() { destroyComponents(); }

bool TF_DigitacaoPedidoParametroRelatorio::modeloB() const {
  TF_DigitacaoPedido* l = F_DigitacaoPedido;
  return l && l->MainTable->isActive() && !l->MainTable->isEmpty() &&
         l->MainTable->fieldByName(QStringLiteral("MODELO_IMPRESSAO_PEDIDO")).asString() == QStringLiteral("B");
}

void TF_DigitacaoPedidoParametroRelatorio::FormShow(TComponent* Sender) {
  TF_Print_Form5::FormShow(Sender);
  if (modeloB()) {
    RadioGroup1->setItemIndex(Venda);
    RadioGroup1->setEnabled(false);
    RadioGroup2->setItemIndex(UmPorPagina);
    RadioGroup2->setEnabled(false);
  }
  if (TF_DigitacaoPedido* l = F_DigitacaoPedido; l && l->Q_Empresa.isActive() && !l->Q_Empresa.isEmpty())
    lbEmpresa->setCaption(l->Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
  cbNaoImpressos->setEnabled(false);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click(TComponent*) {
  cbNaoImpressos->setEnabled(RadioGroup1->ItemIndex() == Distribuicao);
  if (RadioGroup1->ItemIndex() == VendaMatricial)
    RadioGroup2->setItemIndex(DoisPorPagina);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click(TComponent*) {
  if (RadioGroup1->ItemIndex() == VendaMatricial && RadioGroup2->ItemIndex() == Continuo) {
    MessageDlg(texto("Opção não permitida para \"Venda (Matricial)\""), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    RadioGroup2->setItemIndex(DoisPorPagina);
  }
}

void TF_DigitacaoPedidoParametroRelatorio::abreItens() {
  Q_ItemPedido.close();
  Q_ItemPedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(Q_Pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  Q_ItemPedido.open();
}

void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(TComponent* Sender) {
  if (Sender != B_Imprime && Sender != B_Visualiza)
    return;
  const bool imprime = Sender == B_Imprime;
  Q_Pedidos.close();
  Q_Pedidos.setFiltered(false);
  Q_Pedidos.open();
  if (modeloB()) {
    imprimeRelatorio(Relatorio::RepModeloB, imprime);
    return;
  }
  switch (RadioGroup1->ItemIndex()) {
    case VendaMatricial:
      imprimeMatricial(imprime);
      break;
    case Distribuicao:
      if (cbNaoImpressos->isChecked()) {
        const QString f = Q_Pedidos.filter().trimmed();
        Q_Pedidos.setFilter(f.isEmpty() ? QStringLiteral(" IMPRESSO = 0 ") : f + QStringLiteral(" AND IMPRESSO = 0 "));
        Q_Pedidos.setFiltered(true);
      }
      imprimeRelatorio(Relatorio::Report2, imprime);
      break;
    default:
      imprimeRelatorio(Relatorio::Report1, imprime);
      break;
  }
}

// ---- the matrix layout

void TF_DigitacaoPedidoParametroRelatorio::imprimeMatricial(bool imprime) {
  const bool umPorPagina = RadioGroup2->ItemIndex() == UmPorPagina;
  RDprint1.TamanhoQteColunas = 80;
  RDprint1.TamanhoQteLPP = zorda::printing::TLinha::Seis;
  RDprint1.FonteTamanhoPadrao = zorda::printing::TSize::S10cpp;
  RDprint1.UsaGerenciadorImpr = true;
  RDprint1.PortaComunicacao = QStringLiteral("LPT1");
  RDprint1.stripAccents = true;
  RDprint1.TamanhoQteLinhas = umPorPagina ? 33 : 66;
  RDprint1.OpcoesPreview.Preview = !imprime;
  RDprint1.Abrir();
  try {
    int s = 1;
    vQtdePedidos = 1;
    const int pedidos = Q_Pedidos.recordCount();
    int n = 0;
    for (Q_Pedidos.first(); !Q_Pedidos.eof(); Q_Pedidos.next()) {
      ImprimePedidoMatricial(s);
      // No page is begun after the last order.
      const bool ultimo = ++n >= pedidos;
      if (umPorPagina) {
        if (!ultimo)
          RDprint1.Novapagina();
        s = 1;
      } else if (vQtdePedidos < 2) {
        s = 35;
      } else {
        if (!ultimo)
          RDprint1.Novapagina();
        vQtdePedidos = 0;
        s = 1;
      }
      ++vQtdePedidos;
    }
    RDprint1.commitDocument();
    RDprint1.Fechar();
  } catch (...) {
    RDprint1.abandon();
    throw;
  }
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimePedidoMatricial(int s) {
  const Registro pedido(&Q_Pedidos);
  imprimeAPartir(RDprint1, cabecalhoMatricial(), pedido, s);
  abreItens();
  const Registro item(&Q_ItemPedido);
  int linha = s + 10;
  for (Q_ItemPedido.first(); !Q_ItemPedido.eof(); Q_ItemPedido.next()) {
    if (linha > s + 28) {
      zorda::layouts::imprime(RDprint1, 27, 69, QStringLiteral("**Continua**"));
      RDprint1.Novapagina();
      linha = s + 11;
    }
    zorda::layouts::imprimeTabela(RDprint1, itemMatricial(), item, linha);
    ++linha;
  }
  zorda::layouts::imprime(RDprint1, s + 28, 3, QStringLiteral("FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA"));
  zorda::layouts::imprime(RDprint1, s + 29, 3, QStringLiteral("NAO ACEITAREMOS RECLAMACOES POSTERIORES"));
}

// ---- the page layouts

QImage TF_DigitacaoPedidoParametroRelatorio::logo() {
  if (!logoCarregado_) {
    logoCarregado_ = true;
    try {
      logo_ = CarregaLogotipo();
    } catch (...) {
      logo_ = QImage();  // printed without the logo
    }
  }
  return logo_;
}

std::unique_ptr<Report> TF_DigitacaoPedidoParametroRelatorio::relatorio(Relatorio qual) {
  const QFont rotulo(QStringLiteral("Arial"), 8), valor(QStringLiteral("Arial"), 8, QFont::Bold),
      titulo(QStringLiteral("Arial"), 12, QFont::Bold);
  const QString qtde = QStringLiteral("#,0.000;(#,0.000)"), dinheiro = QStringLiteral("#,0.00;(#,0.00)");
  const Qt::Alignment direita = Qt::AlignRight | Qt::AlignTop;
  auto r = std::make_unique<Report>();
  r->title = texto("Impressão de Pedidos");
  Report* rp = r.get();

  // Page header: logo, title, rule.
  r->pageHeader.height = 18;
  const QImage imagem = logo();
  if (!imagem.isNull())
    r->pageHeader.add(ReportItem::picture(QStringLiteral("ppImage1"), QRectF(0, 0, 35, 15), imagem));
  r->pageHeader.add(com(ReportItem::label(QStringLiteral("ppTitulo"), QRectF(120, 4, 77, 7), QStringLiteral("Pedidos de Venda")), titulo, direita));
  r->pageHeader.add(ReportItem::line(QStringLiteral("ppLine1"), QRectF(0, 16, 197, 0.3)));

  // The order group: header fields as label/value pairs on lines of 5 mm.
  zorda::printing::ReportGroup grupo;
  grupo.name = QStringLiteral("ppGroup1");
  grupo.field = QStringLiteral("NUMERO_PEDIDO");
  ReportBand& cab = grupo.header;
  double y = 0;
  auto par = [&](const QString& nome, double x, const QString& rot, double largura, const char* campo, double larguraValor,
                 const QString& formato = QString()) {
    cab.add(com(ReportItem::label(nome + QStringLiteral("R"), QRectF(x, y, largura, 4.5), rot), rotulo));
    cab.add(com(ReportItem::dataField(nome, QRectF(x + largura, y, larguraValor, 4.5), QLatin1String(campo), formato), valor));
  };
  const QString data = QStringLiteral("dd/mm/yyyy"), cnpj = QStringLiteral("99.999.999/9999-99;0;_");
  if (qual == Relatorio::Report2) {
    cab.add(com(ReportItem::label(QStringLiteral("numR"), QRectF(0, 0, 40, 6), texto("Número Pedido:")), titulo));
    cab.add(com(ReportItem::dataField(QStringLiteral("ppDBText1"), QRectF(40, 0, 40, 6), QStringLiteral("NUMERO_PEDIDO")), titulo));
    y = 7;
    par(QStringLiteral("cli"), 0, QStringLiteral("Cliente:"), 15, "NOME_CLIENTE", 180);
    y += 5;
    par(QStringLiteral("cid"), 0, QStringLiteral("Cidade:"), 15, "CLIENTE_CIDADE", 80);
    par(QStringLiteral("uf"), 100, QStringLiteral("UF:"), 8, "CLIENTE_UF", 12);
    par(QStringLiteral("cep"), 125, QStringLiteral("CEP:"), 10, "CLIENTE_CEP", 25);
    y += 5;
    par(QStringLiteral("emi"), 0, texto("Data Emissão:"), 22, "DATA_EMISSAO", 25, data);
    par(QStringLiteral("ent"), 60, QStringLiteral("Data Entrega:"), 22, "DATA_ENTREGA", 25, data);
    par(QStringLiteral("emb"), 120, QStringLiteral("Data Embarque:"), 24, "DATA_FATURAMENTO", 25, data);
  } else {
    const bool b = qual == Relatorio::RepModeloB;
    par(QStringLiteral("ppDBText1"), 0, texto("Número Pedido:"), 24, "NUMERO_PEDIDO", 25);
    par(QStringLiteral("rom"), 50, QStringLiteral("Romaneio:"), 16, "SEQUENCIAL_ROMANEIO", 20);
    par(QStringLiteral("ord"), 88, b ? QStringLiteral("Ordem Entrega:") : QStringLiteral("Ordem de Entrega:"), 28, "ORDEM_CARREGAMENTO", 15);
    par(QStringLiteral("sit"), 133, texto("Situação:"), 16, "SITUACAO_PED", 48);
    y += 5;
    par(QStringLiteral("emp"), 0, QStringLiteral("Empresa:"), 15, "RAZAO_SOCIAL_EMPRESA", 110);
    par(QStringLiteral("cnpjEmp"), 133, QStringLiteral("CNPJ:"), 10, "CNPJ_EMPRESA", 54, cnpj);
    y += 5;
    par(QStringLiteral("age"), 0, QStringLiteral("Agente:"), 15, "RAZAO_SOCIAL_REPRESENTANTE", 180);
    y += 5;
    par(QStringLiteral("emi"), 0, b ? texto("Emissão:") : texto("Data Emissão:"), 22, "DATA_EMISSAO", 25, data);
    par(QStringLiteral("ent"), 60, QStringLiteral("Data Entrega:"), 22, "DATA_ENTREGA", 25, data);
    y += 5;
    par(QStringLiteral("cli"), 0, QStringLiteral("Cliente:"), 15, "NOME_CLIENTE", 110);
    par(QStringLiteral("cnpjCli"), 133, QStringLiteral("CNPJ:"), 10, "CGC_CLIENTE", 54, cnpj);
    y += 5;
    par(QStringLiteral("end"), 0, texto("Endereço:"), 17, "ENDERECO_CLIENTE", 178);
    y += 5;
    par(QStringLiteral("cid"), 0, QStringLiteral("Cidade:"), 15, "CLIENTE_CIDADE", 80);
    par(QStringLiteral("uf"), 100, QStringLiteral("UF:"), 8, "CLIENTE_UF", 12);
    par(QStringLiteral("cep"), 125, QStringLiteral("CEP:"), 10, "CLIENTE_CEP", 25);
    y += 5;
    par(QStringLiteral("cat"), 0, QStringLiteral("Categoria:"), 18, "DESCRICAO_CATEGORIA", 170);
    y += 5;
    par(QStringLiteral("tab"), 0, b ? texto("Tabela de Preço:") : texto("Tabela Preço:"), b ? 27 : 22, "DESCRICAO_TABELA_PRECO", 40);
    par(QStringLiteral("cond"), 70, texto("Condição Pgto:"), 24, "DESCRICAO_CONDICAO_PAGAMENTO", 40);
    par(QStringLiteral("esp"), 136, texto("Espécie Pgto:"), 22, "DESCRICAO_ESPECIE_COBRANCA", 39);
  }
  cab.height = y + 6;
  // The order number's OnPrint: the items of this order for the sub-report, and whether its notice shows.
  cab.beforePrint = [this](ReportBand&) {
    abreItens();
    avisoDivergencia = false;
    for (Q_ItemPedido.first(); !Q_ItemPedido.eof(); Q_ItemPedido.next())
      if (Q_ItemPedido.fieldByName(QStringLiteral("PROBLEMA_CADASTRAL")).asString() == QStringLiteral("*"))
        avisoDivergencia = true;
    Q_ItemPedido.first();
  };
  // Two orders per page: the next order stays on the page while fewer than two have been placed.
  cab.afterPrint = [this, rp] {
    ++vQtdePedidos;
    if (RadioGroup2->ItemIndex() == DoisPorPagina) {
      if (vQtdePedidos < 3) {
        rp->groups[0].newPage = false;
      } else {
        rp->groups[0].newPage = true;
        vQtdePedidos = 1;
      }
    }
  };

  // The items sub-report.
  auto itens = std::make_shared<Report>();
  struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
    QString formato;
    bool soma;
  };
  std::vector<Coluna> colunas;
  const QString unitario = QStringLiteral("#,0.00");
  if (qual == Relatorio::Report1)
    colunas = {{"Produto", "CODIGO_PRODUTO", 0, 18, {}, false},     {"Descrição", "NOME", 19, 70, {}, false},
               {"Quantidade", "QUANTIDADE", 90, 22, qtde, true},    {"Peso", "PESO_LIQUIDO", 113, 22, qtde, true},
               {"Un.", "TIPO_UNIDADE_MEDIDA_PRODUTO", 136, 8, {}, false}, {"Val.Unitário", "VALOR_UNITARIO", 145, 20, unitario, false},
               {"Valor Total", "VALOR_TOTAL", 166, 24, dinheiro, true}, {"Div", "PROBLEMA_CADASTRAL", 191, 6, {}, false}};
  else if (qual == Relatorio::Report2)
    colunas = {{"Produto", "CODIGO_PRODUTO", 0, 20, {}, false},
               {"Descrição", "NOME", 21, 110, {}, false},
               {"Qtde. Solicitada", "QUANTIDADE", 132, 30, qtde, true},
               {"Unid.", "TIPO_UNIDADE", 165, 15, {}, false}};
  else
    colunas = {{"Produto", "COD_NOME_PRODUTO", 6, 45, {}, false},       {"Quantidade", "QUANTIDADE", 52, 16, qtde, false},
               {"", "TIPO_UNIDADE_MEDIDA_PRODUTO", 68, 6, {}, false},   {"Valor Un.", "VALOR_UNITARIO", 75, 14, unitario, false},
               {"Total Produto", "VALOR_TOTAL", 90, 16, dinheiro, true}, {"ICMS (%)", "ALIQ_ICMS", 107, 10, dinheiro, false},
               {"IPI (%)", "ALIQ_IPI", 118, 9, dinheiro, false},        {"Valor IPI", "VALOR_IPI", 128, 13, dinheiro, true},
               {"Total Item", "TOTAL_ITEM", 142, 15, dinheiro, true},   {"Peso Bruto", "PESO_BRUTO", 158, 14, qtde, true},
               {"Peso Líquido", "PESO_LIQUIDO", 173, 14, qtde, true},  {"Div", "PROBLEMA_CADASTRAL", 189, 6, {}, false}};
  itens->titleBand.height = 5;
  itens->detail.height = 4.5;
  itens->summary.height = 6;
  if (qual == Relatorio::RepModeloB) {
    itens->titleBand.add(com(ReportItem::label(QStringLiteral("tItem"), QRectF(0, 0, 6, 4.5), QStringLiteral("Item")), rotulo));
    itens->detail.add(com(ReportItem::label(QStringLiteral("item"), QRectF(0, 0, 6, 4.5), QString()), valor));
  }
  itens->summary.add(com(ReportItem::label(QStringLiteral("tTotal"), QRectF(0, 1, 30, 4.5), QStringLiteral("TOTAL")), valor));
  for (const Coluna& c : colunas) {
    const bool numeroCol = !c.formato.isEmpty();
    const Qt::Alignment a = numeroCol ? direita : Qt::AlignLeft | Qt::AlignTop;
    itens->titleBand.add(com(ReportItem::label(QStringLiteral("t") + QLatin1String(c.campo), QRectF(c.x, 0, c.largura, 4.5), texto(c.titulo)),
                             rotulo, a));
    itens->detail.add(com(ReportItem::dataField(QLatin1String(c.campo), QRectF(c.x, 0, c.largura, 4.5), QLatin1String(c.campo), c.formato),
                          valor, a));
    if (c.soma)
      itens->summary.add(com(ReportItem::label(QStringLiteral("s") + QLatin1String(c.campo), QRectF(c.x, 1, c.largura, 4.5), QString()),
                             valor, direita));
  }
  // The item band: the unit price's decimals by the order's QTDE_DECIMAL, the running item number.
  itens->detail.beforePrint = [this, b = qual == Relatorio::RepModeloB, n = 0](ReportBand& band) mutable {
    if (auto* u = band.item(QStringLiteral("VALOR_UNITARIO")))
      u->displayFormat = Q_ItemPedido.fieldByName(QStringLiteral("QTDE_DECIMAL")).asFloat() < 3 ? QStringLiteral("#,0.00")
                                                                                                 : QStringLiteral("#,0.0000");
    if (b) {
      if (Q_ItemPedido.recNo() <= 1)
        n = 0;
      band.item(QStringLiteral("item"))->text = QStringLiteral("%1").arg(++n, 2, 10, QLatin1Char('0'));
    }
  };
  // The summary's sums over the order's items.
  itens->summary.beforePrint = [this, colunas, qtde, dinheiro](ReportBand& band) {
    for (const Coluna& c : colunas) {
      if (!c.soma)
        continue;
      // Quantities, weights and values keep at most four places: summed on their decimals.
      zorda::data::Currency total;
      for (Q_ItemPedido.first(); !Q_ItemPedido.eof(); Q_ItemPedido.next())
        total += Q_ItemPedido.fieldByName(QLatin1String(c.campo)).asCurrency();
      band.item(QStringLiteral("s") + QLatin1String(c.campo))->text = total.format(c.formato);
    }
  };
  auto fonteItens = std::make_shared<zorda::data::DataSetRowSource>(Q_ItemPedido);
  itens->data = fonteItens.get();
  r->detail.height = 1;
  r->detail.add(ReportItem::sub(QStringLiteral("ppSubReport1"), QRectF(0, 0, 197, 1), itens));

  // The order group footer: observations and the divergence notice of the order.
  ReportBand& rod = grupo.footer;
  rod.height = 18;
  rod.add(com(ReportItem::label(QStringLiteral("obsR"), QRectF(0, 1, 30, 4.5),
                                qual == Relatorio::Report2 ? texto("Observações:") : texto("Observações")),
              valor));
  rod.add(com(ReportItem::memo(QStringLiteral("obs"), QRectF(0, 6, 197, 4.5), QString()), rotulo));
  if (qual != Relatorio::Report2) {
    auto aviso = com(ReportItem::label(qual == Relatorio::RepModeloB ? QStringLiteral("ppLabelCadastroB") : QStringLiteral("ppLabelCadastro"),
                                       QRectF(0, 12, 197, 4.5), texto(avisoCadastro)),
                     valor);
    rod.add(aviso);
  }
  rod.beforePrint = [this, fonteItens](ReportBand& band) {
    band.item(QStringLiteral("obs"))->text = Q_Pedidos.fieldByName(QStringLiteral("OBSERVACOES_CONCATENADAS")).asString();
    for (const char* n : {"ppLabelCadastro", "ppLabelCadastroB"})
      if (auto* l = band.item(QLatin1String(n)))
        l->visible = avisoDivergencia;
  };
  r->groups.append(grupo);

  // Page footer.
  r->pageFooter.height = 6;
  r->pageFooter.add(com(ReportItem::label(QStringLiteral("sistema"), QRectF(0, 0, 50, 4.5), QStringLiteral("NORVALIS Software")), rotulo));
  if (qual == Relatorio::RepModeloB) {
    r->pageFooter.add(com(ReportItem::label(QStringLiteral("usuarioR"), QRectF(55, 0, 14, 4.5), texto("Usuário: ")), rotulo));
    r->pageFooter.add(com(ReportItem::dataField(QStringLiteral("usuario"), QRectF(69, 0, 40, 4.5), QStringLiteral("USUARIO_DIGITACAO")), rotulo));
  }
  r->pageFooter.add(com(ReportItem::system(QStringLiteral("data"), QRectF(115, 0, 40, 4.5), zorda::printing::SystemField::DateTime,
                                           QStringLiteral("dd/mm/yyyy hh:nn")),
                        rotulo));
  r->pageFooter.add(com(ReportItem::system(QStringLiteral("pagina"), QRectF(160, 0, 37, 4.5), zorda::printing::SystemField::PageNumber,
                                           texto("Página %1")),
                        rotulo, direita));

  // BeforePrint of the report: one order after another, a page per order with "Um por Página".
  r->beforePrint = [this, rp] {
    vQtdePedidos = 1;
    rp->groups[0].newPage = RadioGroup2->ItemIndex() == UmPorPagina;
  };
  return r;
}

void TF_DigitacaoPedidoParametroRelatorio::imprimeRelatorio(Relatorio qual, bool imprime) {
  auto r = relatorio(qual);
  zorda::data::DataSetRowSource fonte(Q_Pedidos);
  r->data = &fonte;
  // The orders of the print are marked printed once the job has gone to the printer, from this button
  // or from the preview window's own print; a preview alone marks nothing.
  r->onPrinted = [] {
    zorda::data::Query q(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
    q.sql().setText(QString::fromUtf8(sql::marcaImpressos));
    q.execSql();
    if (DataModule_Library && DataModule_Library->Database1.inTransaction())
      DataModule_Library->Database1.commit();
  };
  if (!imprime) {
    r->preview();
    return;
  }
  // "&Imprime": the printer dialog, with printing to a file.
  r->allowPrintToFile = true;
  r->printWithDialog();
}

}  // namespace zorda::sales::orders
