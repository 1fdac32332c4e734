<h2>League Transactions: transactions all players</h2>
<p>All players of the league.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
