Begin 
lock table zorda_mat.nota_saida_sequencia in exclusive mode; 
End; 
