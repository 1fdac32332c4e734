<h2>League Transactions: transactions trade strength</h2>
<p>The strength of the clubs by position.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
