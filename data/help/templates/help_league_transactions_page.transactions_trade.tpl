<h2>League Transactions: transactions trade</h2>
<p>Propose a trade.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
