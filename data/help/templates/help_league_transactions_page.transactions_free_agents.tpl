<h2>League Transactions: transactions free agents</h2>
<p>The free agents of the league.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
