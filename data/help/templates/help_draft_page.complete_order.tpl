<h2>Draft: complete order</h2>
<p>Every pick of every round.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
