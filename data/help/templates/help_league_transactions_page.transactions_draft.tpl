<h2>League Transactions: transactions draft</h2>
<p>The draft pool.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
