<h2>League Transactions: major transactions log</h2>
<p>The important moves of the league.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
