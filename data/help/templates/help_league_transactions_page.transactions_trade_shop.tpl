<h2>League Transactions: transactions trade shop</h2>
<p>Shop a player around the league.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
