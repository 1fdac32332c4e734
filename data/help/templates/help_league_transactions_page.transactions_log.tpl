<h2>League Transactions: transactions log</h2>
<p>Every move of the league.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
