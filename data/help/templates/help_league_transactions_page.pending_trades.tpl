<h2>League Transactions: pending trades</h2>
<p>Trades waiting for an answer.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
