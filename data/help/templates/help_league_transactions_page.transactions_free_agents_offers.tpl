<h2>League Transactions: transactions free agents offers</h2>
<p>The offers made to free agents.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
