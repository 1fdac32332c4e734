The results: 

