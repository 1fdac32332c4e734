<h2>League Transactions: transactions free agents</h2>
<p>The free agents of the league.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
