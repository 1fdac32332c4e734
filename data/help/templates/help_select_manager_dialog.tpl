<h2>Select manager dialog</h2>
<p>Choose the manager you act as.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
